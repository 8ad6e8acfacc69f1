-- Accounts publish; reading needs none. Times are seconds since 1970 (UTC).
CREATE EXTENSION IF NOT EXISTS pg_trgm;

CREATE TABLE accounts (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    created_at BIGINT NOT NULL
);

-- Only a SHA-256 of each token is kept: the token itself is shown once.
CREATE TABLE api_tokens (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts (id),
    token_hash TEXT NOT NULL UNIQUE,
    created_at BIGINT NOT NULL,
    expires_at BIGINT NOT NULL,
    revoked_at BIGINT
);

-- A list and what its latest version says, for searches; the versions themselves never change.
-- status: visible; hidden (reported, until an admin reviews it); removed (by an admin, kept).
CREATE TABLE lists (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    account_id BIGINT NOT NULL REFERENCES accounts (id),
    fingerprint TEXT NOT NULL,
    title TEXT NOT NULL,
    title_words TSVECTOR GENERATED ALWAYS AS (to_tsvector('simple', title)) STORED,
    year INTEGER,
    edition TEXT NOT NULL DEFAULT '',
    latest_version INTEGER NOT NULL,
    segment_count INTEGER NOT NULL,
    categories TEXT NOT NULL,
    votes INTEGER NOT NULL DEFAULT 0,
    status TEXT NOT NULL DEFAULT 'visible' CHECK (status IN ('visible', 'hidden', 'removed')),
    created_at BIGINT NOT NULL,
    updated_at BIGINT NOT NULL
);
CREATE INDEX lists_by_fingerprint ON lists (fingerprint, votes DESC, id) WHERE status = 'visible';
CREATE INDEX lists_by_title_words ON lists USING GIN (title_words) WHERE status = 'visible';
CREATE INDEX lists_by_title_trigrams ON lists USING GIN (title gin_trgm_ops) WHERE status = 'visible';

CREATE TABLE list_versions (
    list_id BIGINT NOT NULL REFERENCES lists (id),
    version INTEGER NOT NULL,
    account_id BIGINT NOT NULL REFERENCES accounts (id),
    fingerprint TEXT NOT NULL,
    note TEXT NOT NULL DEFAULT '',
    document TEXT NOT NULL,
    sha256 TEXT NOT NULL,
    segment_count INTEGER NOT NULL,
    created_at BIGINT NOT NULL,
    PRIMARY KEY (list_id, version)
);
CREATE INDEX list_versions_by_account ON list_versions (account_id, created_at);

CREATE TABLE votes (
    list_id BIGINT NOT NULL REFERENCES lists (id),
    account_id BIGINT NOT NULL REFERENCES accounts (id),
    created_at BIGINT NOT NULL,
    PRIMARY KEY (list_id, account_id)
);
CREATE INDEX votes_by_account ON votes (account_id, created_at);

-- A report counts toward hiding its list until an admin has reviewed it (reviewed_at).
CREATE TABLE reports (
    list_id BIGINT NOT NULL REFERENCES lists (id),
    account_id BIGINT NOT NULL REFERENCES accounts (id),
    reason TEXT NOT NULL DEFAULT '',
    created_at BIGINT NOT NULL,
    reviewed_at BIGINT,
    PRIMARY KEY (list_id, account_id)
);
CREATE INDEX reports_by_account ON reports (account_id, created_at);
