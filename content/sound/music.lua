-- The two pieces of background music. A player takes a moment to start a piece again, so both end on a held chord
-- and a breath rather than looping seamlessly.

local band = require "sound.band"

--- The tune made of the bars that `names` picks.
local function bars(figures, names)
    return (names:gsub("%S+", figures))
end

-- The harbour: a lilting tune in D major, six beats to the bar.
do
    local beat = 0.3
    local play = band.player(beat)

    local ripples = { D = "D3 A3 D4 F#4 D4 A3", G = "G3 B3 D4 G4 D4 B3", A = "A3 C#4 E4 A4 E4 C#4",
        Bm = "B3 D4 F#4 B4 F#4 D4", Em = "E3 B3 E4 G4 E4 B3" }
    local chords = { D = "D3+F#3+A3:6", G = "D3+G3+B3:6", A = "C#3+E3+A3:6", Bm = "D3+F#3+B3:6", Em = "E3+G3+B3:6" }
    local steps = { D = "D2:3 A2:3", G = "G2:3 D2:3", A = "A2:3 E2:3", Bm = "B2:3 F#2:3", Em = "E2:3 B2:3" }

    local function accompany(harmony)
        return { play("harp", 0.2, bars(ripples, harmony)), play("strings", 0.1, bars(chords, harmony)),
            play("bass", 0.26, bars(steps, harmony)), band.gust(3, 300, 1500, 0.12) }
    end

    local verse = [[A4:2 D5 F#5:2 E5 | D5:2 B4 G4:2 B4 | A4:2 D5 F#5 G5 A5 | E5:5 - |
                    F#5:2 E5 D5:2 B4 | G5:2 F#5 E5:2 D5 | C#5:2 A4 E5:2 C#5 | D5:5 -]]
    local refrain = [[B5:3 A5:2 G5 | A5:3 F#5:3 | G5:2 F#5 E5:2 G5 | F#5:3 D5:3 |
                      B4:2 D5 G5:2 B5 | A5:2 F#5 D5:2 F#5 | G5:2 E5 B4:2 D5 | C#5:3 E5:3]]
    local answer = "F#4:6 | G4:6 | F#4:3 A4:3 | A4:3 G4:3 | F#4:6 | B4:3 G4:3 | E4:3 G4:3 | F#4:5 -"
    local verseHarmony, refrainHarmony = "D G D A Bm G A D", "G D Em Bm G D Em A"
    local bar = 6 * beat

    sound("bg.mp3", { volume = 0.38, reverb = 0.35,
        play("bell", 0.1, "D6 D6"), play("harp", 0.2, bars(ripples, "D D")),
        after(2 * bar, accompany(verseHarmony), play("flute", 0.4, verse)),
        after(10 * bar, accompany(refrainHarmony), play("flute", 0.36, refrain), play("bell", 0.07, refrain)),
        after(18 * bar, accompany(verseHarmony), play("flute", 0.4, verse), play("brass", 0.12, answer),
            play("wood", 0.06, ("A5:2 E5 "):rep(14))),
    })
end

-- Battle stations: a march in D minor, four beats to the bar.
do
    local beat = 60 / 140
    local play, playEighths = band.player(beat), band.player(beat / 2)

    local riffs = { Dm = "D3 D3 A3 D3 D3 F3 A3 F3", Bb = "Bb2 Bb2 F3 Bb2 Bb2 D3 F3 D3", C = "C3 C3 G3 C3 C3 E3 G3 E3",
        Gm = "G2 G2 D3 G2 G2 Bb2 D3 Bb2", A = "A2 A2 E3 A2 A2 C#3 E3 C#3" }
    local chords = { Dm = "F3+A3+D4:4", Bb = "F3+Bb3+D4:4", C = "E3+G3+C4:4", Gm = "G3+Bb3+D4:4", A = "E3+A3+C#4:4" }
    local steps = { Dm = "D2:2 D2:2", Bb = "Bb1:2 Bb1:2", C = "C2:2 C2:2", Gm = "G2:2 G2:2", A = "A1:2 A2:2" }
    local stride, roll = "D2:3 D2 A1:2 D2:2 ", "D2:2 D2 D2 A2 A2 F2 F2 "

    local function accompany(harmony)
        return { playEighths("pluck", 0.26, bars(riffs, harmony)), play("strings", 0.13, bars(chords, harmony)),
            play("bass", 0.24, bars(steps, harmony)), playEighths("drum", 0.5, (stride:rep(3) .. roll):rep(2)),
            playEighths("snare", 0.4, ("-:2 A6:1.5 A6:0.5 -:2 A6 A6:0.5 A6:0.5 "):rep(8)), play("cymbal", 0.2, "C8") }
    end

    local call = [[D4:1.5 A4:0.5 A4:2 | G4:0.5 F4:0.5 E4:0.5 F4:0.5 D4:2 | F4:1.5 Bb4:0.5 Bb4:2 |
                   A4:0.5 G4:0.5 F4:0.5 G4:0.5 E4:2 | D4:1.5 A4:0.5 A4 D5 | C5:0.5 Bb4:0.5 A4:0.5 G4:0.5 A4:2 |
                   Bb4 A4:0.5 G4:0.5 D5 Bb4 | A4:3 -]]
    local charge = [[D5:2 F5 D5 | E5:2 G5 E5 | F5:1.5 E5:0.5 D5 A4 | D5:3 - |
                     D5 F5 Bb5 F5 | G5:1.5 F5:0.5 E5 C5 | C#5 E5 A5 G5 | E5:2 C#5:2]]
    local bar = 4 * beat

    sound("fightBG.mp3", { volume = 0.48, reverb = 0.25,
        playEighths("drum", 0.5, stride .. roll), playEighths("pluck", 0.26, bars(riffs, "Dm Dm")),
        after(2 * bar, accompany("Dm Dm Bb C Dm Dm Gm A"), play("brass", 0.42, call)),
        after(10 * bar, accompany("Bb C Dm Dm Bb C A A"), play("brass", 0.34, charge), play("flute", 0.14, charge)),
        after(18 * bar, play("brass", 0.25, "D4+A4+D5"), play("drum", 0.6, "D2")),
    })
end
