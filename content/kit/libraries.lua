-- The client loads every one of these at start-up, whichever features put pictures into them.
each({
    "loginAsset", "gameAssets", "commonAssets", "battleAssets", "worldMapAssets", "numberGraphicAssets",
    "arenaAssets", "cardAssets", "tombAssets", "mallAssets", "raidAssets", "rankAssets", "cardUpgradeAssets",
    "taskAssets", "friendAssets", "bagItemAssets",
}, library)
