#pragma once

// The whole engine API the game uses, in one include.

#include "engine/action.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/gl_view.h"
#include "engine/node.h"
#include "engine/node_query.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/transition.h"

// Headers of the other engine parts, where present.
#if __has_include("engine/actions_ease.h")
#include "engine/actions_ease.h"
#endif
#if __has_include("engine/actions_instant.h")
#include "engine/actions_instant.h"
#endif
#if __has_include("engine/actions_interval.h")
#include "engine/actions_interval.h"
#endif
#if __has_include("engine/animation.h")
#include "engine/animation.h"
#endif
#if __has_include("engine/button.h")
#include "engine/button.h"
#endif
#if __has_include("engine/clipping_node.h")
#include "engine/clipping_node.h"
#endif
#if __has_include("engine/clock.h")
#include "engine/clock.h"
#endif
#if __has_include("engine/draw_node.h")
#include "engine/draw_node.h"
#endif
#if __has_include("engine/edit_box.h")
#include "engine/edit_box.h"
#endif
#if __has_include("engine/file_utils.h")
#include "engine/file_utils.h"
#endif
#if __has_include("engine/host_calls.h")
#include "engine/host_calls.h"
#endif
#if __has_include("engine/image_info.h")
#include "engine/image_info.h"
#endif
#if __has_include("engine/label.h")
#include "engine/label.h"
#endif
#if __has_include("engine/layer_color.h")
#include "engine/layer_color.h"
#endif
#if __has_include("engine/log.h")
#include "engine/log.h"
#endif
#if __has_include("engine/particle_system.h")
#include "engine/particle_system.h"
#endif
#if __has_include("engine/progress_timer.h")
#include "engine/progress_timer.h"
#endif
#if __has_include("engine/random.h")
#include "engine/random.h"
#endif
#if __has_include("engine/scale9_sprite.h")
#include "engine/scale9_sprite.h"
#endif
#if __has_include("engine/scroll_view.h")
#include "engine/scroll_view.h"
#endif
#if __has_include("engine/settings_store.h")
#include "engine/settings_store.h"
#endif
#if __has_include("engine/skeleton.h")
#include "engine/skeleton.h"
#endif
#if __has_include("engine/sound.h")
#include "engine/sound.h"
#endif
#if __has_include("engine/sprite.h")
#include "engine/sprite.h"
#endif
#if __has_include("engine/sprite_frame.h")
#include "engine/sprite_frame.h"
#endif
#if __has_include("engine/texture.h")
#include "engine/texture.h"
#endif
#if __has_include("engine/tween.h")
#include "engine/tween.h"
#endif
#if __has_include("engine/value.h")
#include "engine/value.h"
#endif
#if __has_include("engine/widget.h")
#include "engine/widget.h"
#endif
