-- A typed title with a slip is mended word by word against the words of all titles (a small
-- table with a trigram index), then searched by whole words: a trigram match against every
-- title costs seconds at a million lists.
CREATE TABLE title_words (
    word TEXT PRIMARY KEY
);
CREATE INDEX title_words_by_trigrams ON title_words USING GIN (word gin_trgm_ops);
INSERT INTO title_words (word)
    SELECT word FROM ts_stat('SELECT title_words FROM lists') ON CONFLICT DO NOTHING;
DROP INDEX lists_by_title_trigrams;
