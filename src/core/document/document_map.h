#pragma once

// Where each sheet stands in a project document. A document holds one member per sheet,
// each with a number: the member is named after the document's file name followed by its
// number ("a.tvr0", "a.tvr1", ...), and its text carries the number as "sheet". Members
// are added in number order and listed newest first, so listing index i of a document of
// n members holds member n - 1 - i.
//
// The documents written before any sheet was added hold the fifteen module sheets 0 to 14
// as members 0 to 14 and the parameter sheet as member 15. Every document keeps those
// places, so that such a document opens as it is and what this program writes of those
// sheets stays what it always wrote. A module sheet added since comes after them: module
// sheet k from 15 on is member k + 1, listed before the parameter sheet. A document holds
// at least the sixteen members of the first documents; a sheet it does not hold (one added
// after it was written) opens as a new document has it.

#include "core/modules/module_catalog.h"

namespace quorvel {

// The member of the parameter sheet; the module sheets before it keep their numbers.
inline constexpr int kParameterMember = 15;
// The members of a document written before any sheet was added: the fewest one holds.
inline constexpr int kFirstDocumentMembers = kParameterMember + 1;
static_assert(kSheetCount >= kFirstDocumentMembers, "every sheet of the first documents must still have its place");

// The member number of sheet `sheet`.
constexpr int memberNumber(int sheet) {
    if (sheet == kParameterSheet) return kParameterMember;
    return sheet < kParameterMember ? sheet : sheet + 1;
}

// The sheet that member `number` holds.
constexpr int sheetOfMember(int number) {
    if (number == kParameterMember) return kParameterSheet;
    return number < kParameterMember ? number : number - 1;
}

// The sheet held at listing index `index` of a document of `members` members.
constexpr int listedSheet(int index, int members) { return sheetOfMember(members - 1 - index); }

// True when the sheets 0 to kSheetCount - 1 are the members 0 to kSheetCount - 1, each once.
constexpr bool membersNumberedOnce() {
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        const int number = memberNumber(sheet);
        if (number < 0 || number >= kSheetCount || sheetOfMember(number) != sheet) return false;
    }
    return true;
}
static_assert(membersNumberedOnce(), "every sheet must have a member of its own");

}  // namespace quorvel
