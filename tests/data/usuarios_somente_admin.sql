-- A device that has only the built-in ADMIN: no real user yet.
INSERT INTO F599USU (CODUSU, CODEMP, NOMUSU, SENUSU, EXPSEN) VALUES (99999, 1, 'ADMIN', NULL, 'N');
