/*
 * Feeds byte sequences to BundleDownload::FromBytes and checks whether a bundle results and which
 * kind of asset it holds. The cases sit in one table, and the loop asks an accepted bundle for
 * both a texture and a text, since only one of them may be present.
 */
#include "platform/engine/BundleDownload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"

namespace Platform::Engine {
namespace {

// Copies by the string's length, so NUL bytes inside the text are kept.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// What a bundle on the wire may be: a PNG picture or a JSON text; anything else is no bundle.
TEST(BundleDownloadBytes, APictureOrAJsonTextMakesABundleAndNothingElseDoes) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        enum { None, Picture, Text } holds;
    };
    // The NUL case passes its length, 8, explicitly: seven characters of JSON and the NUL. Without
    // it the string would end before the NUL and be valid JSON.
    const std::vector<Case> cases{
        {"a PNG", Texture2D::Solid(2, 2)->EncodePng(), Case::Picture},
        {"a JSON object", Bytes(R"({"cards":[]})"), Case::Text},
        {"a JSON array after white space", Bytes(" \n\t[1,2]"), Case::Text},
        {"an error page", Bytes("<html>not found</html>"), Case::None},
        {"plain text", Bytes("no picture"), Case::None},
        {"empty", {}, Case::None},
        {"white space only", Bytes(" \n "), Case::None},
        {"a NUL inside", Bytes(std::string("{\"a\":1}\0", 8)), Case::None},
        {"not UTF-8", Bytes("{\"a\":\"\xff\"}"), Case::None},
        {"a PNG signature with nothing after it", {0x89, 'P', 'N', 'G', '\r', '\n'}, Case::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bundle = BundleDownload::FromBytes(c.bytes, "metaroute", "metaroute");
        if (c.holds == Case::None) {
            EXPECT_EQ(bundle, nullptr);
            continue;
        }
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->Name(), "metaroute");
        EXPECT_EQ(bundle->LoadAsset<Texture2D>("metaroute") != nullptr, c.holds == Case::Picture);
        const auto text = bundle->LoadAsset<TextAsset>("metaroute");
        ASSERT_EQ(text != nullptr, c.holds == Case::Text);
        if (text != nullptr) {
            // The text must match byte for byte, so the white space before the JSON array is kept
            // too.
            EXPECT_EQ(text->text, std::string(c.bytes.begin(), c.bytes.end()));
        }
    }
}

}  // namespace
}  // namespace Platform::Engine
