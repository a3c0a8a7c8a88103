#pragma once

// Libraries that only some commands need are loaded when first needed, not at start-up.
// Linking them would have every start of the program map and relocate them and all they
// bring with them: the archive library of documents alone brings the whole crypto
// library, which no document uses.
//
// A library's functions are kept in a table of pointers of the functions' own types (the
// library's header is still included, for its types and constants), resolved by name
// once, the first time the library is needed. The functions are listed once, as F(name)
// items of a list macro, which declares the table and resolves it:
//
//   #define ZLIB_FUNCTIONS(F) F(zlibVersion) F(crc32)
//   struct Zlib {
//       ZLIB_FUNCTIONS(QUORVEL_FUNCTION_POINTER)
//       QString error;
//   };
//   const Zlib &zlib() {
//       return loadedOnce<Zlib>("libz.so.1", [](OnDemandLibrary &library, Zlib &table) {
//           ZLIB_FUNCTIONS(QUORVEL_RESOLVE_FUNCTION)
//       });
//   }

#include <QString>

namespace quorvel {

class OnDemandLibrary {
public:
    // Opens the library by its run-time name (its SONAME, "libzip.so.4"). A library once
    // loaded stays loaded for the life of the program.
    explicit OnDemandLibrary(const char *soname);

    // Why the library or one of its functions could not be had, in words for the user
    // with the loader's own words after them; empty while all went well.
    const QString &error() const { return m_error; }

    // Sets `function` to the library's function `name`; false, with the error set, when
    // the library was not loaded or has no such function.
    template <class Function>
    bool resolve(Function &function, const char *name) {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

private:
    void *symbol(const char *name);

    QString m_soname;
    void *m_handle = nullptr;
    QString m_error;
};

// The function table `Table` of the library `soname`, made once for the whole program:
// `resolveAll(library, table)` finds its functions, and the table's `error` then says why
// the library cannot be used (empty when every function was found).
template <class Table, class ResolveAll>
const Table &loadedOnce(const char *soname, ResolveAll resolveAll) {
    static const Table table = [&] {
        Table found;
        OnDemandLibrary library(soname);
        resolveAll(library, found);
        found.error = library.error();
        return found;
    }();
    return table;
}

}  // namespace quorvel

// One member of a function table: a pointer of the library function's own type.
#define QUORVEL_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
// One function found, inside the `resolveAll(library, table)` of loadedOnce.
#define QUORVEL_RESOLVE_FUNCTION(name) library.resolve(table.name, #name);
