#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_catalog.h"
#include "ui/sheets/sheet_view.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    quorvel::CalcSheet sheet(0);
    quorvel::SetUpSheet(sheet, {});
    quorvel::SheetView view(sheet);
    view.resize(1100, 600);
    view.show();
    return app.exec();
}
