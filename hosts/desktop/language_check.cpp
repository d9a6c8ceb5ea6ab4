#include "language_check.h"

#include <cstdlib>
#include <fstream>
#include <set>

#include "core/translation_journal.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/node_query.h"

namespace host {
namespace {

const char* namesFile() {
    const char* file = std::getenv("GAME_CHECK_LANGUAGES");
    return file && *file ? file : nullptr;
}

const std::set<std::string>& names() {
    static const std::set<std::string> listed = [] {
        std::set<std::string> out;
        std::ifstream in(namesFile());
        if (!in) engine::hostLog("language check: cannot read the names in %s", namesFile());
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') out.insert(line);
        return out;
    }();
    return listed;
}

void collect(engine::Node* node, const engine::Rect& screen, std::set<std::string>& keys) {
    if (!node->isVisible()) return;
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && engine::isNodeVisible(label)) {
        const std::string key = keyLeftInEnglish(label->getString(), names());
        if (!key.empty() && engine::worldBoundingBox(label).intersectsRect(screen))
            keys.insert(key);
    }
    for (engine::Node* child : node->getChildren()) collect(child, screen, keys);
}

}  // namespace

bool languageCheckRequested() { return namesFile() != nullptr; }

std::vector<std::string> labelsLeftInEnglish(engine::Node* root, const engine::Rect& screen) {
    std::vector<std::string> out;
    if (!root || !translationJournalOn()) return out;
    std::set<std::string> keys;
    collect(root, screen, keys);
    for (const std::string& key : keys)
        out.push_back("left in English (no dictionary row): \"" + key + "\"");
    return out;
}

}  // namespace host
