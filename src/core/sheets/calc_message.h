#pragma once

// A message that a calculation raised, for the ui to show in a box with an OK button.
// Each subsystem keeps its messages in one table of MessageSpec rows; a CalcMessage
// points at its row (its id) and carries the text with its arguments filled in, so tests
// can compare ids where the wording is not the point.

#include <QString>
#include <vector>

namespace quorvel {

// One row of a subsystem's message table: the text (UTF-8, "%1" ... for arguments)
// and the title of its box.
struct MessageSpec {
    const char *text;
    const char *title = "提示";
};

struct CalcMessage {
    QString text;
    QString title = QStringLiteral("提示");
    const MessageSpec *id = nullptr;  // the table row it came from; null for a free text

    // The message of a table row with its arguments, in order, for %1, %2, ...
    template <typename... Args>
    static CalcMessage of(const MessageSpec &spec, const Args &...args) {
        QString text = QString::fromUtf8(spec.text);
        // A text without a place for the arguments (a message that names no row) keeps
        // its words; Qt would complain of the missing place.
        if constexpr (sizeof...(Args) > 0)
            if (text.contains(u'%')) text = text.arg(argText(args)...);
        return CalcMessage{text, QString::fromUtf8(spec.title), &spec};
    }

    // Two messages are equal when the user would see the same box.
    friend bool operator==(const CalcMessage &a, const CalcMessage &b) {
        return a.text == b.text && a.title == b.title;
    }

private:
    static QString argText(const QString &s) { return s; }
    static QString argText(int n) { return QString::number(n); }
};

using CalcMessages = std::vector<CalcMessage>;

// Several messages as one box: their texts one line each, in order, under the first's id
// and title. `messages` is not empty.
CalcMessage joinedBox(const CalcMessages &messages);

// A text from elsewhere (a file's path or name, a document member's name) as a box, the
// caption or a menu shows it whole: the controls that set the direction of text (marks,
// embeddings, overrides, isolates) are left out, since one would turn the rest of the
// line around ("…/p/档文程工的序程本是不：”rvt.png"), and each line break shows as "↵"
// (a CR LF as one), so the name stays on its line.
QString quotedText(const QString &text);
// A file's path as the user reads it: in the system's separators, quoted as above.
QString quotedPath(const QString &path);

// A cell's text as a box quotes it: as quotedText shows it, and a text longer than a box
// shows comfortably keeps its beginning and ends in "…", so a pasted page of digits
// neither floods the box nor holds the run while the box is laid out.
QString quotedCellText(const QString &text);

}  // namespace quorvel
