#pragma once

// The texts a dialog field is tried with: those the input rule names wherever the value
// lies outside what the field can mean, and the sound forms of 12.5 and 3 that compute
// as the plain numbers do (a unit with its power is a unit). A test keeps the texts its
// field may take ("0" for a count).

#include <QString>
#include <QStringList>

namespace quorvel::test {

struct TriedText {
    const char *name;  // the row's name in a data table
    const char *text;
};

inline constexpr TriedText kNamedTexts[] = {
    {"empty", ""},  {"abc", "abc"},     {"二百", "二百"}, {"-5", "-5"},       {"0", "0"},
    {"1,5", "1,5"}, {"12。5", "12。5"}, {"0x10", "0x10"}, {"1e308", "1e308"}, {"1e-300", "1e-300"},
};

// A sound form and the plain text it computes as.
struct SoundForm {
    const char *name;
    const char *text;
    const char *plain;
};

inline constexpr SoundForm kSoundForms[] = {
    {"full-width", "１２．５", "12.5"},  {"blanks around", " 12.5 ", "12.5"}, {"unit", "3m", "3"},
    {"unit with its power", "3m3", "3"}, {"plus sign", "+12.5", "12.5"},
};

}  // namespace quorvel::test
