-- A sample launch script. The scripts of one start share their globals, so later ones may call `greet`.
function greet(name)
    print("Fair winds, " .. name .. "!")
end
