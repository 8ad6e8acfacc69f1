-- Fingerprint searches for random lists of the generated catalog (LISTS of them).
local lists = tonumber(os.getenv("LISTS") or "10000")
math.randomseed(os.time())
request = function()
    local i = math.random(1, lists)
    return wrk.format("GET", string.format("/v1/lists?fingerprint=%d:%064x", 1000000 + i, i))
end
