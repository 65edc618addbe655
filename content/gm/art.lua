local kit = require "kit"

-- The command tree lies in the upper well, and the prompt under it.
art("gameAssets/gm/console.png", 624, 650,
    kit.panel(0, 0, 624, 650, { width = 5 }), kit.well(18, 18, 588, 496),
    fade(0.13, kit.rose(420, 300, 170, "#7fd0e0")), kit.brackets(0, 0, 624, 650))
