-- Open titles of company 1 (two customers), one title without a customer row and one title of
-- company 2. "Today" in the tests is 2024-03-07, so 30 days back is 2024-02-06.
INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, FANCLI, CPFCGC, CODCID, CODVEN, CODTAB)
VALUES (0, 101, 1, 'ALFA COMERCIO', 'ALFA', '12.345.678/0001-95', 1, 150, 1),
       (0, 102, 1, 'BETA 50% LTDA', 'BETA', '111.444.777-35', 1, 150, 1),
       (0, 103, 2, 'GAMA OUTRA EMPRESA', 'GAMA', '222.333.444-05', 1, 150, 1);
INSERT INTO F550TRC (CODEMP, CODCCU, CODPDV, NUMTRC, PARTRC, CODVEN, DATEMI, DATVCT, VLRTRC, CODCLI, DIAVCT)
VALUES (1, 10, 500, 1, '01', 150, '2024-01-10', '2024-02-06', 100, 101, 30),
       (1, 10, 501, 2, '1', 150, '2024-01-09', '2024-02-05', 50.25, 101, 31),
       (1, 10, 499, 3, '2', 150, '2024-02-20', '2024-03-07', 10.10, 102, 0),
       (1, 10, 502, 4, '1', 150, '2024-02-21', '2024-03-08', 20, 102, -1),
       (1, 10, 503, 5, '1', 150, '2024-02-21', '2024-03-01', 1000, 999, 6),
       (2, 20, 600, 6, '1', 150, '2024-02-21', '2024-03-01', 7, 103, 6);
