#include "language_check.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "core/translation_journal.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/node_query.h"
#include "screen_check/screen_check.h"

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

// How tall a capital of a font file stands per point of its size: the ink
// of an "H" laid out at 100 points, measured once per file. The probe lives
// on the stack: one handed to the release pool at the run's last check
// would outlive the run.
float capitalPerPoint(const std::string& fontFile) {
    static std::map<std::string, float> measured;
    const auto found = measured.find(fontFile);
    if (found != measured.end()) return found->second;
    constexpr float kProbeSize = 100;
    engine::Label probe;
    probe.init();
    probe.setFontFile(fontFile);
    probe.setFontSize(kProbeSize);
    probe.setString("H");
    return measured.emplace(fontFile, probe.getInkBounds().size.height / kProbeSize).first->second;
}

bool hasLetterOrDigit(const std::string& text) {
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// Whether a label is still on its way to where it is read: it or what
// carries it moves, grows, shrinks or fades by an action that ends (a popup
// opening, a reward flying in). Endless loops (a pulse, a bob) keep it where
// it is read.
bool onItsWay(const engine::Node* label) {
    const engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (const engine::Node* n = label; n; n = n->getParent()) {
        if (actions->getNumberOfEndingActionsInTarget(n) == 0) continue;
        engine::Pose rest;
        if (!actions->getRestPose(n, rest)) return true;
    }
    return false;
}

struct Found {
    std::set<std::string> english;
    std::map<std::string, std::string> small;  // fault line by label, each once
};

void judgeSize(engine::Label* label, Found& found) {
    if (!hasLetterOrDigit(label->getString()) || label->getDisplayedOpacity() == 0 ||
        onItsWay(label))
        return;
    const float tall = labelCapitalOnScreen(label);
    if (tall >= kLeastLabelCapital) return;
    char size[48];
    std::snprintf(size, sizeof size, "%.1f px, under %.0f px", double(tall),
                  double(kLeastLabelCapital));
    found.small.emplace(screen_check::describeNode(label),
                        std::string("capitals ") + size + " tall: too small to read");
}

void collect(engine::Node* node, const engine::Rect& screen, Found& found) {
    if (!node->isVisible()) return;
    auto* label = dynamic_cast<engine::Label*>(node);
    const engine::Rect box = label ? engine::worldBoundingBox(label) : engine::Rect();
    if (label && engine::isNodeVisible(label) && box.intersectsRect(screen)) {
        if (translationJournalOn()) {
            const std::string key = keyLeftInEnglish(label->getString(), names());
            if (!key.empty()) found.english.insert(key);
        }
        // A label scaled to nothing (a card not popped up yet) draws nothing.
        if (box.size.width > 0 && box.size.height > 0) judgeSize(label, found);
    }
    for (engine::Node* child : node->getChildren()) collect(child, screen, found);
}

}  // namespace

bool languageCheckRequested() { return namesFile() != nullptr; }

float labelCapitalOnScreen(const engine::Label* label) {
    const float capital =
        capitalPerPoint(label->getResolvedFontFile()) * label->getRenderingFontSize();
    const engine::AffineTransform t = label->getNodeToWorldTransform();
    return t.apply(engine::Vec2(0, 0)).distance(t.apply(engine::Vec2(0, capital)));
}

std::vector<std::string> languageFaults(engine::Node* root, const engine::Rect& screen) {
    std::vector<std::string> out;
    if (!root || !languageCheckRequested()) return out;
    Found found;
    collect(root, screen, found);
    for (const std::string& key : found.english)
        out.push_back("left in English (no dictionary row): \"" + key + "\"");
    for (const auto& [label, fault] : found.small) out.push_back(label + ": " + fault);
    return out;
}

}  // namespace host
