-- The instruments that the music and the effects share. Each is a function of pitch and seconds.

local band = {}

function band.flute(pitch, seconds)
    local breath = { length = seconds * 0.95, attack = 0.05, release = 0.1, vibrato = 0.004 }
    return { note(breath, { pitch = pitch }), note(breath, { pitch = pitch * 2, gain = 0.2 }) }
end

-- Two players a hair apart beat against each other, which sounds like many.
function band.strings(pitch, seconds)
    local bow = { wave = "saw", length = seconds, attack = 0.25, release = 0.4, lowpass = 1500, gain = 0.6 }
    return { note(bow, { pitch = pitch * 0.998 }), note(bow, { pitch = pitch * 1.002 }) }
end

function band.brass(pitch, seconds)
    return note { wave = "saw", pitch = pitch, length = seconds * 0.9, attack = 0.03, release = 0.1, vibrato = 0.002,
        lowpass = pitch * 7, lowpassTo = pitch * 4, gain = 1.5 }
end

function band.harp(pitch)
    return note { wave = "triangle", pitch = pitch, length = 0.9, decay = 0.4, release = 0.2, lowpass = 6000,
        lowpassTo = 900, gain = 1.4 }
end

function band.pluck(pitch)
    return note { wave = "saw", pitch = pitch, length = 0.3, decay = 0.13, lowpass = 3500, lowpassTo = 500, gain = 2 }
end

function band.bass(pitch, seconds)
    return note { wave = "saw", pitch = pitch, length = seconds, attack = 0.01, decay = 0.6, lowpass = 520,
        lowpassTo = 220, gain = 2 }
end

function band.bell(pitch)
    return { note { pitch = pitch, length = 1, attack = 0.002, decay = 0.28, release = 0.2 },
        note { pitch = pitch * 2.76, length = 0.5, attack = 0.002, decay = 0.1, gain = 0.25 } }
end

function band.wood(pitch)
    return note { wave = "triangle", pitch = pitch * 1.1, pitchTo = pitch, length = 0.08, attack = 0.001,
        decay = 0.022, release = 0.02 }
end

function band.drum(pitch)
    return { note { wave = "triangle", pitch = pitch * 2, pitchTo = pitch, length = 0.08, decay = 0.17, release = 0.35 },
        note { wave = "noise", length = 0.1, attack = 0.001, decay = 0.03, lowpass = 900 } }
end

-- For these two the pitch says how bright the noise is.
function band.snare(pitch)
    return note { wave = "noise", length = 0.15, attack = 0.001, decay = 0.05, highpass = pitch / 2, lowpass = pitch * 4 }
end

function band.cymbal(pitch)
    return note { wave = "noise", length = 1, decay = 0.3, release = 0.3, highpass = pitch }
end

--- A rush of air whose brightness moves from one frequency to another.
function band.gust(seconds, from, to, gain)
    return note { wave = "noise", length = seconds, attack = seconds * 0.7, release = seconds * 0.5, highpass = 150,
        lowpass = from, lowpassTo = to, gain = gain }
end

--- Gives `play(instrument, gain, tune)` for tunes whose beat lasts `beat` seconds.
function band.player(beat)
    return function(instrument, gain, tune)
        return melody(tune, beat, function(pitch, seconds)
            return each(after(0, band[instrument](pitch, seconds)),
                function(played) return merged(played, { gain = played.gain * gain }) end)
        end)
    end
end

return band
