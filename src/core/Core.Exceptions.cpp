#include "core/Core.Exceptions.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

QString ExceptionClassName(const std::exception &e)
{
    if (auto own = dynamic_cast<const Exception *>(&e))
        return own->ClassName();
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return QStringLiteral("EOutOfMemory");
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? QString::fromLatin1(name.get()) : QString::fromLatin1(typeid(e).name());
}

QString ExceptionMessage(const std::exception &e)
{
    if (auto own = dynamic_cast<const Exception *>(&e))
        return own->Message();
    return QString::fromUtf8(e.what());
}

QString ExceptionDetail(const std::exception &e)
{
    return ExceptionClassName(e) + QStringLiteral(", detail: ") + ExceptionMessage(e);
}
