#pragma once

// Libraries that only some commands need are loaded when first needed, not at start-up.
// Linking them would have every start of the program map and relocate them and all they
// bring with them: the archive library of documents alone brings the whole crypto
// library, which no document uses.
//
// A library's functions are kept in a table of pointers of the functions' own types (the
// library's header is still included, for its types and constants), resolved by name
// once, the first time the library is needed.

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

}  // namespace quorvel
