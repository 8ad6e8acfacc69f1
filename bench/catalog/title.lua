-- Title searches of two random words of the generated titles, one in three with a typo.
local first = { "Quiet", "Harbour", "Silver", "Mountain", "Secret", "Garden", "Winter", "Dragon",
                "Little", "Island", "Captain", "Forest", "Golden", "Journey", "Midnight", "River",
                "Lost", "Kingdom", "Brave", "Shadow", "Ocean", "Castle", "Wild", "Summer" }
local second = { "Story", "Adventure", "Friends", "Legend", "Promise", "Voyage", "Return",
                 "Treasure", "Mystery", "Dream", "Song", "Train", "Princess", "Robot", "Valley",
                 "Star", "Heart", "Bridge", "Season", "Wolf", "Lantern", "Comet", "Meadow" }
math.randomseed(os.time())
request = function()
    local words = first[math.random(#first)] .. " " .. second[math.random(#second)]
    if math.random(3) == 1 then
        words = words:sub(1, 3) .. words:sub(5)
    end
    return wrk.format("GET", "/v1/lists?title=" .. words:gsub(" ", "%%20"))
end
