/*
 * Decodes path bytes to a QString and encodes them back, expecting the same bytes even when they
 * are not valid UTF-8, since Unix file names are plain bytes.
 */
#include "file_system_path.h"

#include <gtest/gtest.h>

using namespace moravel;

namespace {

TEST(FilePath, BytesComeBackExactlyAndUtf8ReadsAsText)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool utf8;
    };
    // The overlong case is split before its b because \xafb would be read as one hex escape. ED B2
    // 80 would be U+DC80, a surrogate, which UTF-8 forbids.
    const Case cases[] = {
        {"plain", "takes/day 3.json", true},
        {"accents and an emoji", "Citt\xc3\xa0/\xf0\x9f\x8e\xac.json", true},
        {"a Latin-1 byte", "bad\xffname.json", false},
        {"a lone continuation byte", "a\x80", false},
        {"an overlong slash",
         "a\xc0\xaf"
         "b",
         false},
        {"an encoded surrogate, which could pass for an escape", "\xed\xb2\x80", false},
        {"a sequence cut at the end", "x\xf0\x9f\x8e", false},
        {"an escape's neighbour: a real emoji, then a bad byte", "\xf0\x9f\x8e\xac\xfe", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = decodeFilePath(c.bytes);
        EXPECT_EQ(encodeFilePath(text), c.bytes);
        if (c.utf8) {
            EXPECT_EQ(text, QString::fromUtf8(c.bytes));
        } else {
            // Plain toUtf8 cannot restore such a name; only encodeFilePath can.
            EXPECT_NE(text.toUtf8(), c.bytes);
        }
    }
}

} // namespace
