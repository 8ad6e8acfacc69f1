-- Lists :from to :to of the load benchmark, with one version each: fingerprint
-- "<1000000 + i>:<i in 64 hex digits>" and a title of three words of two syllables each (1600
-- words in all, as title.lua makes them), nearly every title its own.
INSERT INTO lists (account_id, fingerprint, title, year, edition, latest_version, segment_count,
                   categories, votes, created_at, updated_at)
SELECT 1,
       (1000000 + i)::text || ':' || lpad(to_hex(i), 64, '0'),
       initcap(s[1 + i % 40] || s[1 + (i / 40) % 40]) || ' '
           || initcap(s[1 + (i / 1600) % 40] || s[1 + (i / 64000) % 40]) || ' '
           || initcap(s[1 + (i * 31) % 40] || s[1 + (i * 7 / 40) % 40]),
       1950 + i % 75, '', 1, 12, '{"Language":6,"Violence":6}', i % 50, 0, 0
FROM generate_series(:from, :to) AS i,
     (SELECT ARRAY['ka','lo','mi','ne','ru','ta','vi','so','be','da','fe','gu','ho','ji','ku',
                   'la','ma','no','pe','qui','ra','se','ti','u','va','we','xa','yo','ze','bri',
                   'cla','dro','fla','gre','ple','sta','tri','mon','ver','lin'] AS s) AS syllables;

INSERT INTO list_versions (list_id, version, account_id, fingerprint, note, document, sha256,
                           segment_count, created_at)
SELECT id, 1, 1, fingerprint, '',
       '{"segments":[{"category":"Language","endTime":65000,"id":"{s1}","label":"Scene","muteAudio":true,"startTime":61000}],"videoFile":{"checksum":"'
           || split_part(fingerprint, ':', 2) || '","fileName":"film.mp4","fileSize":'
           || split_part(fingerprint, ':', 1) || '}}',
       md5(fingerprint) || md5(fingerprint), 12, 0
FROM lists WHERE id BETWEEN :from AND :to;

INSERT INTO title_words (word)
    SELECT word FROM ts_stat('SELECT title_words FROM lists WHERE id BETWEEN ' || :from || ' AND ' || :to)
    ON CONFLICT DO NOTHING;
