-- Lists :from to :to of the load benchmark, with one version each: fingerprint
-- "<1000000 + i>:<i in 64 hex digits>", a title of three words and a number.
INSERT INTO lists (account_id, fingerprint, title, year, edition, latest_version, segment_count,
                   categories, votes, created_at, updated_at)
SELECT 1,
       (1000000 + i)::text || ':' || lpad(to_hex(i), 64, '0'),
       (ARRAY['Quiet','Harbour','Silver','Mountain','Secret','Garden','Winter','Dragon','Little',
              'Island','Captain','Forest','Golden','Journey','Midnight','River','Lost','Kingdom',
              'Brave','Shadow','Ocean','Castle','Wild','Summer'])[1 + i % 24] || ' ' ||
       (ARRAY['Story','Adventure','Friends','Legend','Promise','Voyage','Return','Treasure',
              'Mystery','Dream','Song','Train','Princess','Robot','Valley','Star','Heart',
              'Bridge','Season','Wolf','Lantern','Comet','Meadow'])[1 + (i / 24) % 23] || ' ' ||
       (ARRAY['of the North','at Dawn','in the Attic','for Two','Again','Returns','Begins',
              'of Glass','on Ice','by Night','of Paper','in Spring','Forever'])[1 + (i / 552) % 13]
           || ' ' || i,
       1950 + i % 75, '', 1, 12, '{"Language":6,"Violence":6}', i % 50, 0, 0
FROM generate_series(:from, :to) AS i;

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
