-- The school's shared record of examinations, on a PostgreSQL server. Run once, as the server's
-- administrator:   sudo -u postgres psql -f vysledky-server.sql
-- Pupils (role zak) may only add records; the teacher (role ucitel) owns and reads them.

CREATE DATABASE prvkovna;
\c prvkovna
CREATE ROLE ucitel LOGIN;
CREATE ROLE zak LOGIN;
REVOKE ALL ON DATABASE prvkovna FROM PUBLIC;
GRANT CONNECT ON DATABASE prvkovna TO ucitel, zak;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- The id is the server's own: a pupil can neither write it nor draw from its sequence, so no pupil can use
-- up or take the numbers of later records. The uid is the PC's name for a record, so that one sent twice is
-- kept once. Times carry their zone, and every PC shows them in its own local time.
CREATE TABLE vysledky (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    uid text NOT NULL UNIQUE,
    cas timestamptz NOT NULL,
    zak text NOT NULL,
    trida text NOT NULL,
    cviceni text NOT NULL,
    obsah text NOT NULL,
    obtiznost integer NOT NULL,
    otazek integer NOT NULL,
    zodpovezeno integer NOT NULL,
    chyb integer NOT NULL,
    uspesnost integer,
    znamka integer,
    chyby text NOT NULL,
    preruseno boolean NOT NULL DEFAULT false
);
ALTER TABLE vysledky OWNER TO ucitel;
REVOKE ALL ON vysledky FROM PUBLIC;
GRANT INSERT (uid, cas, zak, trida, cviceni, obsah, obtiznost, otazek, zodpovezeno, chyb, uspesnost, znamka,
              chyby, preruseno) ON vysledky TO zak;
-- "ON CONFLICT (uid) DO NOTHING" looks the uid up: the pupil sees the uids (random numbers), nothing else.
GRANT SELECT (uid) ON vysledky TO zak;
