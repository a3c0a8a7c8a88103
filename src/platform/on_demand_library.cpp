#include "platform/on_demand_library.h"

#include "platform/atomic_file.h"

#include <dlfcn.h>

namespace quorvel {

namespace {

QString loaderWords() {
    const char *words = dlerror();
    return words ? QString::fromLocal8Bit(words) : QString();
}

}  // namespace

OnDemandLibrary::OnDemandLibrary(const char *soname) : m_soname(QString::fromLatin1(soname)) {
    // Opened again by a later user, the library is only counted once more: it is never
    // closed, so the pointers taken from it stay good.
    m_handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) m_error = reasonWithDetail(QStringLiteral("缺少程序库 %1").arg(m_soname), loaderWords());
}

void *OnDemandLibrary::symbol(const char *name) {
    if (!m_handle) return nullptr;
    dlerror();
    void *address = dlsym(m_handle, name);
    if (!address && m_error.isEmpty())
        m_error = reasonWithDetail(QStringLiteral("程序库 %1 中没有 %2").arg(m_soname, QString::fromLatin1(name)),
                                   loaderWords());
    return address;
}

}  // namespace quorvel
