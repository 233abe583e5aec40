#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace moravel {

// Language-independent Unicode lower-casing of UTF-8 text, appended to out.
// The notes at load and the search text go through the same function, so a
// search compares like with like.
void appendLowerUtf8(std::string_view utf8, std::string &out);
std::string lowerUtf8(const QString &text);

} // namespace moravel

namespace moravel {

// Orders UTF-8 texts as their UTF-16 forms compare code unit by code unit:
// byte order, except that characters beyond U+FFFF (surrogate pairs in
// UTF-16) sort before U+E000..U+FFFF. Negative, zero or positive.
int compareUtf16Order(std::string_view a, std::string_view b);
// The texts in that order.
std::vector<std::string_view> sortedInUtf16Order(std::vector<std::string_view> texts);
// The weight of one UTF-8 byte in that order.
unsigned char utf16OrderRank(unsigned char byte);

} // namespace moravel
