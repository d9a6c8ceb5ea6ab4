/*
 * Turns a text of four hex words into the texture sheet key and hands it to the texture cache part
 * by part. A missing or malformed stored text falls back to the default, so the cache is given
 * four parts either way.
 */
#include "core/texture_key.h"

#include "core/ui_keys.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/texture.h"

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<TextureSheetKey> parseTextureSheetKey(const std::string& text) {
    TextureSheetKey key{};
    std::size_t part = 0;
    int digits = 0;
    uint32_t value = 0;
    for (char c : text) {
        if (c == '-') {
            // A dash must close a word that has digits, and three dashes are the limit: "12--3-4"
            // fails at the second dash.
            if (digits == 0 || part >= 3) return std::nullopt;
            key[part++] = value;
            value = 0;
            digits = 0;
            continue;
        }
        int d = hexDigit(c);
        // Eight digits fill the 32 bits; a ninth would push the first one out.
        if (d < 0 || digits == 8) return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(d);
        ++digits;
    }
    if (digits == 0 || part != 3) return std::nullopt;
    key[part] = value;
    return key;
}

TextureSheetKey loadTextureSheetKey() {
    const std::string stored =
        engine::SettingsStore::getInstance()->getStringForKey(keys::kTextureSheetKey);
    if (!stored.empty()) {
        if (auto key = parseTextureSheetKey(stored)) return *key;
        engine::log("TextureSheetKey '%s' is not four hex words; using the default key",
                    stored.c_str());
    }
    // Dereferenced without a check, so the default text must itself stay parseable.
    return *parseTextureSheetKey(kDefaultTextureSheetKey);
}

void applyTextureSheetKey() {
    const TextureSheetKey key = loadTextureSheetKey();
    auto* cache = engine::TextureCache::getInstance();
    for (int i = 0; i < 4; ++i) cache->setEncryptionKeyPart(i, key[static_cast<std::size_t>(i)]);
}
