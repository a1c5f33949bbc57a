// Owning handles for SDL's objects.
#pragma once

#include <SDL.h>

#include "engine/handle.h"

namespace quillory {

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

}  // namespace quillory
