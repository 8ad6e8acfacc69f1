-- Publishing new lists of 20 segments under an API token (TOKEN).
local token = os.getenv("TOKEN")
local segments = {}
for i = 1, 20 do
    segments[#segments + 1] = string.format(
        '{"id":"{s%d}","startTime":%d,"endTime":%d,"label":"Scene","category":"Language"}',
        i, i * 60000, i * 60000 + 4000)
end
local counter = 0
math.randomseed(os.time())
request = function()
    counter = counter + 1
    local n = math.random(1, 2000000000)
    local body = string.format(
        '{"title":"Published Under Load %d","year":2020,"edition":"","note":"","document":' ..
        '{"videoFile":{"fileName":"load.mp4","fileSize":%d,"checksum":"%064x"},"segments":[%s]}}',
        n, 5000000000 + n, n, table.concat(segments, ","))
    return wrk.format("POST", "/v1/lists",
                      { ["Authorization"] = "Bearer " .. token,
                        ["Content-Type"] = "application/json" }, body)
end
