-- Title searches: the first two words of a random list's title (as generate.sql makes them),
-- one in three with a letter left out.
local lists = tonumber(os.getenv("LISTS") or "10000")
local s = { "ka", "lo", "mi", "ne", "ru", "ta", "vi", "so", "be", "da", "fe", "gu", "ho", "ji",
            "ku", "la", "ma", "no", "pe", "qui", "ra", "se", "ti", "u", "va", "we", "xa", "yo",
            "ze", "bri", "cla", "dro", "fla", "gre", "ple", "sta", "tri", "mon", "ver", "lin" }
local function word(a, b)
    return s[1 + a % 40] .. s[1 + b % 40]
end
math.randomseed(os.time())
request = function()
    local i = math.random(1, lists)
    local first = word(i, math.floor(i / 40))
    local second = word(math.floor(i / 1600), math.floor(i / 64000))
    if math.random(3) == 1 and #first > 3 then
        first = first:sub(1, 2) .. first:sub(4)
    end
    return wrk.format("GET", "/v1/lists?title=" .. first .. "%20" .. second)
end
