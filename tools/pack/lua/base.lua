-- Modules, tables and small helpers for the generators in content/.

--- The items of nested lists in order, without the false and nil ones. `isItem` tells which
--- tables are items rather than lists.
function flatten(list, isItem, items)
    items = items or {}
    for i = 1, table.maxn(list) do
        local item = list[i]
        if type(item) == "table" and not (isItem and isItem(item)) then
            flatten(item, isItem, items)
        elseif item then
            items[#items + 1] = item
        end
    end
    return items
end

--- A new table with the fields of all the given ones; later ones win.
function merged(...)
    local result = {}
    for i = 1, select("#", ...) do
        for key, value in pairs(select(i, ...) or {}) do result[key] = value end
    end
    return result
end

--- The keys of a table in a fixed order, which `pairs` does not promise.
function sortedKeys(map)
    local keys = {}
    for key in pairs(map) do keys[#keys + 1] = key end
    table.sort(keys)
    return keys
end

--- The list of `make(1)` … `make(count)`.
function times(count, make)
    local results = {}
    for i = 1, count do results[i] = make(i) or false end
    return results
end

--- The list of `make(item, index)` for the items of a list.
function each(list, make)
    return times(#list, function(i) return make(list[i], i) end)
end

--- A function that gives the same numbers on every run: `random()` in 0..1, `random(a, b)` in a..b.
function seeded(seed)
    local state = tonumber(host.digest(seed):sub(1, 7), 16) + 1
    return function(low, high)
        state = state * 48271 % 2147483647
        local share = state / 2147483647
        return low and low + (high - low) * share or share
    end
end
math.random = nil -- A picture must not change with what was drawn before it.

--- Stops at a misspelt field, which would otherwise be ignored.
function checkFields(fields, known, what)
    for key in pairs(fields) do
        if type(key) == "string" and known[key] == nil then error(what .. " has no field " .. key, 0) end
    end
end

function toJson(value)
    if type(value) == "string" then
        return '"' .. value:gsub('[%c"\\]', function(c) return ("\\u%04x"):format(c:byte()) end) .. '"'
    elseif type(value) ~= "table" then
        return tostring(value)
    elseif #value > 0 then
        return "[" .. table.concat(each(value, toJson), ",") .. "]"
    end
    local function member(key) return toJson(key) .. ":" .. toJson(value[key]) end
    return "{" .. table.concat(each(sortedKeys(value), member), ",") .. "}"
end

lang = host.lang

local function cellsOf(line)
    local cells = {}
    for cell in (line .. "\t"):gmatch("(.-)\t") do cells[#cells + 1] = cell end
    return cells
end

--- The rows of any feature's `<name>.tsv`, keyed by its header. Decimal cells become numbers.
function rows(name)
    local header, result = nil, {}
    for line in host.readTable(name):gmatch("[^\r\n]+") do
        if line:sub(1, 1) ~= "#" then
            local cells = cellsOf(line)
            if header then
                result[#result + 1] = {}
                for i, column in ipairs(header) do
                    local cell = cells[i] or ""
                    result[#result][column] = cell:match("^-?[%d.]+$") and tonumber(cell) or cell
                end
            end
            header = header or cells
        end
    end
    return result
end

local modules, running = {}, {}

-- Each file keeps its own globals, so that two features cannot disturb each other.
local function load(file)
    if modules[file] == false then error(file .. " requires itself", 0) end
    if modules[file] == nil then
        modules[file] = false
        local chunk, problem = loadstring(host.read(file), "=" .. file)
        if not chunk then error(problem, 0) end
        table.insert(running, file)
        modules[file] = setfenv(chunk, setmetatable({}, { __index = _G }))() or true
        table.remove(running)
    end
    return modules[file]
end

--- `require "feature.name"` runs content/feature/name.lua once; `require "feature"` its init.lua.
function require(name)
    return load((name:find(".", 1, true) and name:gsub("%.", "/") or name .. "/init") .. ".lua")
end

--- The line of the running generator that led to this call.
function origin()
    local file = running[#running]
    for level = 2, math.huge do
        local frame = debug.getinfo(level, "Sl")
        if not frame then return file end
        if frame.source == "=" .. file then return file .. ":" .. frame.currentline end
    end
end

function runGenerator(file)
    local ok, problem = xpcall(function() load(file) end, debug.traceback)
    if not ok then error(problem, 0) end
end
