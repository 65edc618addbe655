-- Sounds: lists of notes for the synthesiser.

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { ["#"] = 1, b = -1, [""] = 0 }

--- The frequency of a pitch such as "A4", "F#3" or "Bb2"; a number is one already.
function hertz(pitch)
    if type(pitch) ~= "string" then return pitch end
    local letter, accidental, octave = pitch:match("^([A-G])([#b]?)(%d)$")
    if not letter then error(pitch .. " is not a pitch", 0) end
    return 440 * 2 ^ ((SEMITONES[letter] + ACCIDENTALS[accidental] - 9) / 12 + octave - 4)
end

local DEFAULTS = { at = 0, length = 0.2, wave = "sine", pitch = 440, gain = 1, attack = 0.005, decay = 0,
    release = 0.05, vibrato = 0, vibratoRate = 5.5, lowpass = 0, highpass = 0 }
local NOTE = merged(DEFAULTS, { pitchTo = 1, lowpassTo = 1 })

local function notesOf(list)
    return flatten(list, function(item) return item.wave ~= nil end)
end

--- One note from the fields of the given tables; later ones win.
function note(...)
    local fields = merged(DEFAULTS, ...)
    checkFields(fields, NOTE, "a note")
    return merged(fields, { pitch = hertz(fields.pitch), pitchTo = hertz(fields.pitchTo) })
end

--- The notes, played later.
function after(seconds, ...)
    return each(notesOf { ... }, function(played) return merged(played, { at = played.at + seconds }) end)
end

--- Plays "C4 E4:2 - G4+C5:0.5" (pitch or chord or rest, then beats) through
--- `instrument(hertz, seconds)`, which returns notes.
function melody(tune, beat, instrument)
    local notes, time = {}, 0
    for pitches, beats in tune:gmatch("([^%s:|]+):?([%d.]*)") do
        local seconds = beat * (tonumber(beats) or 1)
        for pitch in pitches:gmatch("[^+-]+") do
            notes[#notes + 1] = after(time, instrument(hertz(pitch), seconds))
        end
        time = time + seconds
    end
    return notes
end

function sound(name, score)
    checkFields(score, { volume = 1, reverb = 1, loop = 1 }, "a sound")
    local notes = each(notesOf(score), function(played, i) return merged(played, { seed = i * 7919 }) end)
    host.declare("bundle/resource/public/sound/" .. name, nil,
        toJson { notes = notes, volume = score.volume or 0.8, reverb = score.reverb, loop = score.loop }, true,
        origin())
end
