#pragma once

// Readable GoogleTest output for the core error types.
#include "core/AuthError.h"
#include "core/TranslationError.h"

#include <ostream>

namespace quenza {

inline void PrintTo(const TranslationError& error, std::ostream* out)
{
    *out << "TranslationError(" << int(error.kind()) << ", " << error.status() << ", \""
         << error.message().toStdString() << "\")";
}

inline void PrintTo(const AuthError& error, std::ostream* out)
{
    *out << "AuthError(" << int(error.kind()) << ", " << error.status() << ", "
         << (error.message() ? '"' + error.message()->toStdString() + '"' : std::string("none")) << ")";
}

} // namespace quenza
