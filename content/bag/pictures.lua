-- The pictures of every row of items.tsv.

local mounts = require "illustration.mounts"
local objects = require "illustration.objects"

local SUBJECTS = {
    [101] = objects.rum,
    [102] = objects.roastFish,
    [103] = objects.powderKeg,
    [104] = objects.drum,
    [105] = objects.purse,
    [106] = objects.goldChest,
    [107] = objects.parcel,
    [108] = objects.casket,
    [109] = objects.truceFlag,
    [110] = objects.ticket,
    [111] = objects.key,
    [112] = objects.diamond,
}

for _, item in ipairs(rows("items")) do
    local draw = assert(SUBJECTS[item.id], "item " .. item.id .. " has no picture")
    mounts.declare("item", item.id, item.quality, mounts.showpiece(item.quality, item.id, draw()))
end

-- What stands in for an item that has no picture of its own.
picture("resource/cartoon/item/0.png", mounts.SMALL, mounts.SMALL,
    place({ x = 45, y = 45, scale = 0.28 }, objects.parcel()))
