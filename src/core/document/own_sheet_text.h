#pragma once

// The member text of a sheet as this program writes it (see sheet_member.h for its
// keys), and the quick reading of exactly that text. Used by sheet_member.cpp only.

#include "core/sheets/calc_sheet.h"

#include <QByteArray>
#include <optional>

namespace quorvel {

// The text of sheet `sheet`: its keys in a fixed order, a line feed before each row of
// texts and each key after the texts, no other blank, strings in UTF-8 with only the
// escapes \" \\ and \uXXXX (controls and lone surrogates). `data` must be consistent.
QByteArray writeOwnSheetText(int sheet, const SheetData &data);

// Reads a text laid out as writeOwnSheetText lays it out, checking everything that the
// general reading checks, without a JSON value for each cell. Gives up (no sheet) at the
// first thing it does not expect, valid or not: the general reading then reads the text
// or says what is wrong with it. So a document opens the same either way.
std::optional<SheetData> readOwnSheetText(const QByteArray &json, int expectedSheet);

}  // namespace quorvel
