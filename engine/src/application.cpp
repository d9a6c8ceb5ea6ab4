/*
 * Keeps a pointer to the application object built last, cleared when that object dies, and
 * launches it with the GL attributes set first.
 */
#include "engine/application.h"

namespace engine {

Application* Application::instance_ = nullptr;

Application::Application() { instance_ = this; }

Application::~Application() {
    if (instance_ == this) instance_ = nullptr;
}

Application* Application::getInstance() { return instance_; }

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

}  // namespace engine
