#pragma once

#include "text/Result.h"

#include <QString>

#include <optional>

namespace veldra::settings
{

// The library folder on the server that `server` names. `server` is an http or
// https address with a host: the server itself ("https://faq.example.org/"), a folder
// on it that holds the library's folder ("http://example.org/mirror/"), or the
// library's folder itself ("http://faq.example.org/software/corvane/"). The
// result ends in "/software/corvane/". Anything else is refused with the reason.
Result<QString> LibraryUrlFor(const QString &server);

// `address` as it may be shown or logged: a user name and password in it are
// masked ("http://user:***@host/"), whether or not the rest is a valid address.
QString MaskedAddress(const QString &address);

// The library folder to use: the command line's server when one was given,
// else the server in the user's settings (group "Server", key "URL", which
// only the user writes), else the one the program was built for. The error
// names where the refused address came from.
Result<QString> ChooseLibraryUrl(const std::optional<QString> &commandLineServer);

// The settings store's section that may name the server.
inline QString ServerSection()
{
    return QStringLiteral("Server");
}

} // namespace veldra::settings
