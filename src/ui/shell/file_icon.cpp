#include "ui/shell/file_icon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace quorvel {

QImage readPng(const QString &file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

QSize pngSize(const QString &file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

class FileIconEngine : public QIconEngine {
public:
    explicit FileIconEngine(const std::vector<std::pair<QSize, QString>> &files) {
        for (const auto &[size, file] : files) m_entries.push_back({size, file, {}});
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry &a, const Entry &b) { return a.size.width() < b.size.width(); });
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        Entry *entry = pick(size);
        if (!entry) return {};
        if (entry->picture.isNull()) entry->picture = QPixmap::fromImage(readPng(entry->file));
        QPixmap picture = entry->picture;
        if (picture.isNull()) return picture;
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            // Greyed or tinted as the style does it for every other icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const Entry *entry = pick(size);
        if (!entry) return {};
        return entry->size.scaled(size, Qt::KeepAspectRatio).boundedTo(entry->size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Entry &e : m_entries) sizes << e.size;
        return sizes;
    }

    QIconEngine *clone() const override { return new FileIconEngine(*this); }
    QString key() const override { return QStringLiteral("quorvel-file"); }

private:
    struct Entry {
        QSize size;
        QString file;
        QPixmap picture;  // read on first use
    };

    // The smallest picture at least as large as asked, else the largest.
    Entry *pick(const QSize &size) {
        if (m_entries.empty()) return nullptr;
        for (Entry &e : m_entries)
            if (e.size.width() >= size.width() && e.size.height() >= size.height()) return &e;
        return &m_entries.back();
    }

    std::vector<Entry> m_entries;
};

}  // namespace

QIcon fileIcon(const std::vector<std::pair<QSize, QString>> &files) { return QIcon(new FileIconEngine(files)); }

QIcon fileIcon(const QString &path) {
    // The size a picture is drawn for comes from its header; the picture itself waits.
    std::vector<std::pair<QSize, QString>> files;
    for (const QString &file : {path, QString(path).insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"))})
        if (QFile::exists(file))
            if (const QSize size = pngSize(file); size.isValid()) files.emplace_back(size, file);
    return fileIcon(files);
}

}  // namespace quorvel
