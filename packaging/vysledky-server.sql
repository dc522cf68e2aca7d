-- The school's shared record of examinations, on a PostgreSQL server. Run once, as the server's
-- administrator:   sudo -u postgres psql -f vysledky-server.sql
-- Pupils (role zak, and each pupil's own role in it) may only add records and answers, and read back their
-- own answers; the teacher (role ucitel) owns and reads them all.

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
-- The overview reads one school year at a time.
CREATE INDEX vysledky_cas ON vysledky (cas);

-- Every answer, of which a pupil's memory of each question is built. A pupil who moves between the school's
-- PCs reads back their own answers, and nobody else's: each row carries the database role that added it, and
-- row-level security shows a pupil's role only its own rows. Give each pupil a role of their own, a member
-- of zak, mapped from their school login (see README); the shared role zak itself adds answers but reads
-- none, as it would read every pupil's. The time is milliseconds since 1970 (UTC), as the program counts it.
CREATE TABLE odpovedi (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    rola text NOT NULL DEFAULT current_user,
    zak text NOT NULL,
    klic text NOT NULL,
    cas bigint NOT NULL,
    spravne boolean NOT NULL,
    doba integer NOT NULL,
    -- An answer sent twice is kept once; a pupil's history is read by this index alone.
    UNIQUE (zak, klic, cas, rola) INCLUDE (spravne)
);
ALTER TABLE odpovedi OWNER TO ucitel;
REVOKE ALL ON odpovedi FROM PUBLIC;
GRANT INSERT (zak, klic, cas, spravne, doba) ON odpovedi TO zak;
GRANT SELECT (rola, zak, klic, cas, spravne, doba) ON odpovedi TO zak;
ALTER TABLE odpovedi ENABLE ROW LEVEL SECURITY;
CREATE POLICY odpovedi_pridat ON odpovedi FOR INSERT TO zak WITH CHECK (rola = current_user);
CREATE POLICY odpovedi_cist ON odpovedi FOR SELECT TO zak USING (rola = current_user AND current_user <> 'zak');

-- Whether this login reads its answers here: a pupil's own role and the teacher do, the shared role does not
-- (the program then schedules from the PC's own answers and says so).
CREATE FUNCTION historie_na_serveru() RETURNS boolean LANGUAGE sql STABLE
    AS $$ SELECT current_user <> 'zak' $$;
REVOKE ALL ON FUNCTION historie_na_serveru() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION historie_na_serveru() TO zak, ucitel;
