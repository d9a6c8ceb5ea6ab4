#pragma once

#include "engine/node.h"

namespace engine {

// The root of a drawn tree. Its position is its lower-left corner and its
// content size the design size of the window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getClassName() const override { return "Scene"; }

protected:
    Scene();
    ~Scene() override = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

// A full-screen node, placed by its lower-left corner (the anchor is ignored
// for positioning and stays the pivot of scaling and rotation at the centre),
// with the window's design size as content size.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getClassName() const override { return "Layer"; }

protected:
    Layer();
    ~Layer() override = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

}  // namespace engine
