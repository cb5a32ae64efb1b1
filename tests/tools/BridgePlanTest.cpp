#include "rarbridge/BridgePlan.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonString, EscapesOnlyQuoteBackslashAndControlBytes) {
    EXPECT_EQ(JsonString("plain"), "\"plain\"");
    EXPECT_EQ(JsonString("-hpa\"b"), "\"-hpa\\\"b\"");
    EXPECT_EQ(JsonString("Z:\\tmp\\"), "\"Z:\\\\tmp\\\\\"");
    EXPECT_EQ(JsonString("a\tb\nc\x1f"), "\"a\\u0009b\\u000ac\\u001f\"");
    // 注释 in UTF-8 (E6 B3 A8, E9 87 8A) passes unchanged: JSON text is UTF-8 itself.
    EXPECT_EQ(JsonString("\xE6\xB3\xA8\xE9\x87\x8A"), "\"\xE6\xB3\xA8\xE9\x87\x8A\"");
    EXPECT_EQ(JsonString(""), "\"\"");
}

TEST(BridgePlanJson, NamesEveryPartAndNullForWhatIsUnknown) {
    EXPECT_EQ(BridgePlanJson("cmd.exe /c Rar.exe a x.rar", "Rar.exe a x.rar", "/tmp/w", {"/usr/bin/rar", "a", "x.rar"}),
              "{\n"
              "  \"parent_command_line\": \"cmd.exe /c Rar.exe a x.rar\",\n"
              "  \"command_line\": \"Rar.exe a x.rar\",\n"
              "  \"folder\": \"/tmp/w\",\n"
              "  \"argv\": [\"/usr/bin/rar\", \"a\", \"x.rar\"]\n"
              "}\n");
    EXPECT_EQ(BridgePlanJson(std::nullopt, "Rar.exe", std::nullopt, {"/usr/bin/rar"}),
              "{\n"
              "  \"parent_command_line\": null,\n"
              "  \"command_line\": \"Rar.exe\",\n"
              "  \"folder\": null,\n"
              "  \"argv\": [\"/usr/bin/rar\"]\n"
              "}\n");
}

}  // namespace
