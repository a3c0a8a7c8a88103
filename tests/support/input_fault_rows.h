#pragma once

// The rows of a table test over the inputs of a run: each input place against the texts a
// person may type (or paste) into it, with the one line of the run's box that names it,
// or, for a text the input can mean, the plain text it computes as. Columns: "place",
// "text", "line" (empty: taken) and "same".

#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>

namespace quorvel::test {

// One input place of a run and what the input rule says of it.
struct InputPlace {
    const char *key;        // the test's name of the place
    const char *prefix;     // how the box names it: "α值", "第2行本段当量数"
    const char *range;      // the words of its range: "应为大于0的数字"
    const char *largest;    // the largest magnitude, as the box writes it; nullptr: "1e308" is outside the range
    const char *smallest;   // the smallest magnitude, as the box writes it
    bool zeroTaken;         // 0 lies in the range
    const char *whenEmpty;  // what an empty input computes as; nullptr: an empty one is named
};

inline void addInputColumns() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("same");
}

// The texts every input place is tried with, as addFaultRows tries them; a table that
// checks its places its own way (the outdoor runs') takes them from here.
inline const QStringList kFaultTexts{"", "abc", "二百", "-5", "0", "1,5", "12。5", "0x10", "1e308", "1e-300"};

// "", "abc", "二百", "-5", "0", "1,5", "12。5", "0x10", "1e308" and "1e-300" in the place.
inline void addFaultRows(const InputPlace &p) {
    const QString prefix = QString::fromUtf8(p.prefix);
    const QString range = prefix + QString::fromUtf8(p.range);
    const auto row = [&](const char *text, const QString &line, const char *same = "") {
        QTest::addRow("%s %s", p.key, text)
            << QString::fromUtf8(p.key) << QString::fromUtf8(text) << line << QString::fromUtf8(same);
    };
    if (p.whenEmpty)
        row("", QString(), p.whenEmpty);
    else
        row("", range);
    row("abc", range);
    row("二百", range);
    row("-5", range);
    if (p.zeroTaken)
        row("0", QString(), "0");
    else
        row("0", range);
    const QString runsOn = QStringLiteral("应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）");
    row("1,5", prefix + runsOn);
    row("12。5", prefix + runsOn);
    row("0x10", prefix + QStringLiteral("应为一个数字，“0x10”“2e”这样的写法读不出数值（科学记数法应写全，如1.5e-3）"));
    row("1e308",
        p.largest ? prefix + QStringLiteral("的数值太大，无法计算（绝对值应不大于%1）").arg(p.largest) : range);
    row("1e-300", prefix + (p.zeroTaken ? QStringLiteral("的数值太小，无法计算（应为0或绝对值不小于%1）")
                                        : QStringLiteral("的数值太小，无法计算（应不小于%1）"))
                               .arg(p.smallest));
}

// A range of two numbers where one is taken ("60~80", "60～80", "60-80", as a catalogue
// gives a percentage): named with its text, since the designer chooses the value.
inline void addRangeRows(const char *key, const char *prefix) {
    for (const char *text : {"60~80", "60～80", "60-80", " 60 ~ 80 "})
        QTest::addRow("%s range %s", key, text)
            << QString::fromUtf8(key) << QString::fromUtf8(text)
            << QString::fromUtf8(prefix) +
                   QStringLiteral("“%1”是一个范围，请输入所取的数值").arg(QString::fromUtf8(text).trimmed())
            << QString();
}

// The sound forms of `plain` in the place: each computes as `plain` does.
inline void addSoundRows(const char *key, const char *plain, std::initializer_list<const char *> forms) {
    for (const char *form : forms)
        QTest::addRow("%s sound %s", key, form)
            << QString::fromUtf8(key) << QString::fromUtf8(form) << QString() << QString::fromUtf8(plain);
}

}  // namespace quorvel::test
