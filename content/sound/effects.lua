-- The sound effects. Lengths are in seconds.

local band = require "sound.band"
local play, gust = band.player(1), band.gust

-- A light knock on wood.
sound("button.mp3", { volume = 0.35, play("wood", 1, "A5:0.035 E6") })

-- Enemy in sight: the ship's bell, drums and a horn.
sound("fightYuDi.mp3", { volume = 0.65, reverb = 0.25,
    play("bell", 0.4, "A5:0.13 A5:0.25 A5:0.13 A5"), play("drum", 1, "D2:0.19 D2:0.19 A1:0.19 D2"),
    after(0.25, play("brass", 0.35, "D3+A3:0.15 D3+A3:0.15 D3+A3+D4+F4:0.7")), after(0.55, play("cymbal", 0.3, "C8")) })

-- A broadside, and the shot striking home.
sound("fightLight.mp3", { volume = 0.7,
    note { wave = "triangle", pitch = 140, pitchTo = 40, length = 0.3, decay = 0.2, release = 0.2 },
    note { wave = "noise", length = 0.6, attack = 0.001, decay = 0.25, release = 0.2, lowpass = 2500, lowpassTo = 150,
        gain = 3 },
    play("snare", 0.8, "C6:0.09 G5:0.05 D6") })

-- The guns fall silent. It serves a loss as well as a win, so it ends on an open fifth.
sound("fightOver.mp3", { volume = 0.62, reverb = 0.3,
    play("brass", 0.45, "A3+D4:0.13 A3+D4:0.13 A3+D4:0.14 Bb3+F4:0.4 C4+G4:0.4 D4+A4+D5:1.1"),
    play("strings", 0.3, "-:0.4 Bb2+F3:0.4 C3+G3:0.4 D3+A3"), play("drum", 0.9, "D2:0.4 Bb1:0.4 C2:0.4 D2"),
    after(1.2, play("cymbal", 0.3, "C8")) })

-- A word is stamped on a banner; four follow each other closely.
sound("missioncomplete.mp3", { volume = 0.55, play("drum", 1, "G2"), play("wood", 0.7, "G4"), play("bell", 0.15, "D5+G5") })

-- Setting off: wind in the sails and three quick steps up.
sound("execute.mp3", { volume = 0.5, gust(0.25, 600, 4000, 0.9), play("pluck", 0.7, "D4:0.07 A4:0.07 D5") })

-- The latch gives, and the treasure glitters.
sound("openBox.mp3", { volume = 0.55, reverb = 0.3, play("wood", 1.2, "D4:0.07 G3"), after(0.1, gust(0.35, 600, 7000, 0.3)),
    after(0.2, play("bell", 0.35, "G5:0.06 B5:0.06 D6:0.06 G6:0.06 B6:0.06 D7"), play("harp", 0.2, "G3+D4+G4+B4")) })

-- A capsule bounces out of the machine and springs open.
sound("niudan.mp3", { volume = 0.55, play("wood", 1, "C5:0.16 D5:0.12 E5:0.09 G5:0.06 A5:0.04 C6"),
    note { at = 0.5, pitch = "C5", pitchTo = "C6", length = 0.08, gain = 0.5 }, after(0.6, play("bell", 0.4, "E6:0.09 G6+C7")) })

-- Cards burst into sparks and are drawn in.
sound("enhanceZhaPai.mp3", { volume = 0.55, reverb = 0.25, play("drum", 0.8, "A2"), play("cymbal", 0.4, "C6"),
    play("bell", 0.18, "E7:0.05 B6:0.05 D7:0.05 A6:0.05 B6:0.05 E6"), after(0.2, gust(0.55, 300, 4000, 1)) })

-- One level higher.
sound("enhanceLevelUp.mp3", { volume = 0.5, reverb = 0.2, play("bell", 0.6, "C5:0.07 E5:0.07 G5:0.07 C6"),
    play("flute", 0.3, "-:0.21 E6:0.22") })

-- The work is done: a harp runs up into a warm chord.
sound("enhanceOver.mp3", { volume = 0.55, reverb = 0.3,
    play("harp", 0.4, "F4:0.06 A4:0.06 C5:0.06 F5:0.06 G4:0.06 B4:0.06 D5:0.06 G5"),
    after(0.35, play("strings", 0.35, "C4+E4+G4+C5:0.7")), after(0.48, play("bell", 0.35, "C6+E6+G6")) })

-- Skills are shuffled: a whirl of small bells that settles.
sound("xilian.wav", { volume = 0.5, reverb = 0.3, gust(0.4, 1200, 8000, 0.3),
    band.player(0.045)("bell", 0.4, "E6 A6 B6 D6 F#6 B6 C#7 E6 G#6 E7") })

-- Evolution: a long rise, then the new form in full brass.
sound("jinhua.wav", { volume = 0.65, reverb = 0.3, gust(0.9, 300, 7000, 0.6),
    band.player(0.09)("harp", 0.3, "A3 C#4 E4 G4 A4 C#5 E5 G5 A5 C#6"),
    after(0.95, play("brass", 0.3, "D4+F#4+A4+D5:0.8"), play("strings", 0.3, "D3+A3:0.8"), play("drum", 0.9, "D2"),
        play("bell", 0.3, "D6:0.08 F#6:0.08 A6:0.08 D7")) })
