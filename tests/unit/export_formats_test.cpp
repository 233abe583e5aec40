#include "export_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

using namespace moravel;

// The service, the command line and the menu all find a form through its row:
// a form without a row, or with two, would be lost to one of them or shown
// twice; two forms under one name or one extension would overwrite each other.
TEST(ExportFormats, EveryFormHasOneRowAndEveryDocumentItsOwnNameAndExtension)
{
    const ExportFormat declared[] = {ExportFormat::AppleNotes, ExportFormat::Markdown, ExportFormat::Text,
                                     ExportFormat::Csv,        ExportFormat::Html,     ExportFormat::Ale,
                                     ExportFormat::ResolveCsv, ExportFormat::Pdf};
    const auto rows = ExportFormats::all();
    ASSERT_EQ(rows.size(), std::size(declared));
    std::set<std::string_view> names;
    std::set<std::string_view> extensions;
    for (const ExportFormat format : declared) {
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_EQ(std::ranges::count(rows, format, &ExportFormats::Row::format), 1);
        const ExportFormats::Row &row = ExportFormats::of(format);
        EXPECT_EQ(row.format, format);
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_FALSE(row.iconName.empty());
        EXPECT_NE(row.label, nullptr);
        // Only a form with a document of its own is named on the command line and saved.
        EXPECT_EQ(ExportFormats::document(row.name), row.hasDocument() ? &row : nullptr) << row.name;
        if (row.render || row.drawnByCaller) {
            EXPECT_TRUE(!row.extension.empty() && extensions.insert(row.extension).second) << row.extension;
        }
    }
    EXPECT_EQ(ExportFormats::document("appleNotes"), nullptr);
    EXPECT_EQ(ExportFormats::document(""), nullptr);
    EXPECT_THROW(ExportFormats::of(static_cast<ExportFormat>(std::size(declared))), std::out_of_range);
}
