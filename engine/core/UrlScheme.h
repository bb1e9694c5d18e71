#pragma once
// What a log may show of a URL: its scheme only, since the rest may carry personal data (an
// address, a token). At most 16 characters when there is no colon; control and non-ASCII bytes
// are shown as '?'.
#include <string>
#include <string_view>

namespace engine {

std::string UrlSchemeForLog(std::string_view url);

} // namespace engine
