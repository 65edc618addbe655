-- Full-screen backgrounds: two that are read before any library is, and the rest as Art('commonAssets/scene/<name>.jpg').

local scenes = require "illustration.scenes"

local drawings = {}
for name, draw in pairs(scenes) do
    drawings[name] = join(draw())
    art("commonAssets/scene/" .. name .. ".jpg", 640, 960, drawings[name])
end

picture("resource/cartoon/common/1.jpg", 640, 960, drawings.voyage) -- loading
picture("resource/cartoon/common/2.jpg", 640, 960, drawings.harbour) -- signing in
