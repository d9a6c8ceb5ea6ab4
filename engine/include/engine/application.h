#pragma once

#include "engine/gl_view.h"

namespace engine {

// The game's application object: the host's glue creates one subclass
// instance and calls its handlers.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // The one instance (the most recently constructed live one), or null.
    static Application* getInstance();

    // Calls initGLContextAttrs then applicationDidFinishLaunching.
    bool launch();

    // The GL context attributes the host should create (kept by GLView).
    static void setGLContextAttrs(const GLContextAttrs& attrs) { GLView::setGLContextAttrs(attrs); }
    static GLContextAttrs getGLContextAttrs() { return GLView::getGLContextAttrs(); }

private:
    static Application* instance_;
};

}  // namespace engine
