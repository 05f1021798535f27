-- Report data of company 1, salesperson 150 (the user of usuario_padrao.sql), read as of
-- 10/04/2014 local time. Hand-computed results stand in tst_relatorios.cpp.
--  * order 12 exists twice: typed on the device (CODINT 0, customer 5, three items of two cost
--    centres and one removal-marked item) and from the server (CODINT 5001, customer 12);
--  * two customers created on the device (CODCLI 0, CODNOV 1 and 2) with one order each and one
--    shared stock count;
--  * names with an apostrophe, an ampersand and LIKE wildcards;
--  * stock counts of product 200/20 at customer 5 on 05/03 and 20/03 with orders on 19/03 and 31/03;
--  * goal rows 11/2013, 12/2013 (DESDIF NULL) and 01/2014.
INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'Campinas', 'SP'), (2, 'São José dos Campos', 'SP');
INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, FANCLI, CPFCGC, CODCID, SITCLI, CODVEN) VALUES
  (0, 5, 1, 'MERCADO D''AVILA LTDA', 'D''AVILA', '11222333000181', 1, 'A', 150),
  (0, 12, 1, 'PADARIA PÃO & CIA', 'PÃO & CIA', '22333444000155', 2, 'A', 150),
  (0, 1200, 1, 'PADARIA PÃO & CIA <FILIAL>', 'PÃO & CIA 2', '99888777000166', 2, 'A', 150),
  (0, 30, 1, 'LOJA 100% BOA', 'CEM', '33444555000177', 1, 'A', 150),
  (0, 300, 1, 'LOJA 1005 BOA', 'MIL', '33444555000258', 1, 'A', 150),
  (1, 0, 1, 'CLIENTE NOVO UM', 'NOVO UM', '12345678909', 1, 'A', 150),
  (2, 0, 1, 'CLIENTE NOVO DOIS', 'NOVO DOIS', '98765432100', 1, 'A', 150);
INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, UNDPRO, DISPRO) VALUES
  (100, 1, 10, 'REFRIGERANTE 2L', 'UN', 50),
  (101, 1, 10, 'ÁGUA MINERAL 500ML', 'UN', 0),
  (200, 1, 20, 'SABÃO EM PÓ 1KG', 'CX', 8),
  (100, 1, 20, 'REFRIGERANTE 2L CX', 'CX', 3),
  (300, 1, 10, 'PRODUTO ANTIGO', 'UN', 1),
  (100, 2, 10, 'REFRIGERANTE OUTRA EMPRESA', 'UN', 9);
INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT) VALUES
  (1, 1, 'VENDA', 'N', 'N', 'S'), (2, 1, 'BONIFICAÇÃO', 'S', 'N', 'N');
INSERT INTO F513OPE (CODOPE, CODEMP, NOMOPE, TEMFLU) VALUES (1, 1, 'NORMAL', 'N');
INSERT INTO F513CON (CODCON, CODEMP, DESCON, TIPCON, PDVMIN, MAXDIA, SEMDBT) VALUES (1, 1, '30 DIAS', 'P', 0, 30, 'N');
INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, CODCON, CODOPE, SITPDF, PDFORC, PDFNOV,
  DATPDF) VALUES
  (0, 1, 12, 150, 5, 0, 1, 1, 1, 'D', 'N', 'N', '2014-04-08'),
  (5001, 1, 12, 150, 12, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-15'),
  (5002, 1, 20, 150, 5, 0, 1, 1, 1, 'F', 'N', 'N', '2014-02-10'),
  (5003, 1, 21, 150, 5, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-20'),
  (5004, 1, 22, 150, 5, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-26'),
  (5005, 1, 23, 150, 5, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-25'),
  (5006, 1, 24, 150, 5, 0, 1, 1, 1, 'F', 'N', 'N', '2013-12-05'),
  (5007, 1, 25, 150, 5, 0, 2, 1, 1, 'F', 'N', 'N', '2014-03-10'),
  (5008, 1, 26, 150, 5, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-19'),
  (5009, 1, 27, 150, 5, 0, 1, 1, 1, 'F', 'S', 'N', '2014-03-31'),
  (0, 1, 28, 150, 5, 0, 1, 1, 1, 'D', 'N', 'N', '2014-03-25'),
  (0, 1, 30, 150, 0, 1, 1, 1, 1, 'D', 'N', 'N', '2014-03-12'),
  (0, 1, 31, 150, 0, 2, 1, 1, 1, 'D', 'N', 'N', '2014-03-14'),
  (5010, 1, 32, 150, 1200, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-16'),
  (5011, 1, 33, 150, 30, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-05'),
  (5012, 1, 34, 150, 300, 0, 1, 1, 1, 'F', 'N', 'N', '2014-03-06');
INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, VLRSTB, PDFNOV, DELITM) VALUES
  (1, 12, 0, 100, 10, 10, 5.5, 55, 1.1, 'N', 'N'),
  (1, 12, 0, 101, 10, 3, 2.5, 7.5, 0, 'N', 'N'),
  (1, 12, 0, 200, 20, 2, 12.345, 24.69, 2.47, 'N', 'N'),
  (1, 12, 0, 100, 20, 1, 40, 40, 4, 'N', 'S'),
  (1, 12, 5001, 100, 10, 4, 5, 20, 0.5, 'N', 'N'),
  (1, 20, 5002, 100, 10, 7, 5, 35, 0, 'N', 'N'),
  (1, 21, 5003, 100, 10, 8, 5, 40, 0, 'N', 'N'),
  (1, 22, 5004, 101, 10, 2, 2.5, 5, 0, 'N', 'N'),
  (1, 23, 5005, 101, 10, 50, 2.5, 125, 0, 'N', 'N'),
  (1, 24, 5006, 300, 10, 9, 1, 9, 0, 'N', 'N'),
  (1, 25, 5007, 100, 10, 40, 0, 0, 0, 'N', 'N'),
  (1, 25, 5007, 200, 20, 40, 0, 0, 0, 'N', 'N'),
  (1, 26, 5008, 200, 20, 5, 12, 60, 0, 'N', 'N'),
  (1, 27, 5009, 200, 20, 3, 12, 36, 0, 'N', 'N'),
  (1, 28, 0, 200, 20, 100, 12, 1200, 0, 'S', 'N'),
  (1, 28, 0, 200, 20, 200, 12, 2400, 0, 'N', 'S'),
  (1, 30, 0, 100, 10, 6, 5, 30, 0, 'N', 'N'),
  (1, 31, 0, 100, 10, 4, 5, 20, 0, 'N', 'N'),
  (1, 32, 5010, 200, 20, 3, 12, 36, 0, 'N', 'N'),
  (1, 33, 5011, 100, 10, 2, 5, 10, 0, 'N', 'N'),
  (1, 34, 5012, 100, 10, 3, 5, 15, 0, 'N', 'N');
INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, CODCCU, DATEST, QTDEST) VALUES
  (5, 200, 1, 20, '2014-03-05', 24),
  (5, 200, 1, 20, '2014-03-20', 12.5),
  (0, 100, 1, 10, '2014-03-01', 6);
INSERT INTO F500RPE (CODEMP, CODCCU, CODVEN, CODCLI, CODPRO, QTDPEN, VLRPEN, DATPEN) VALUES
  (1, 10, 150, 5, 100, 2, 5.5, '2014-04-01'),
  (1, 10, 150, 5, 101, 3, 2.5, '2014-04-01'),
  (1, 10, 150, 12, 100, 1, 5, '2014-04-01'),
  (1, 20, 150, 5, 200, 4, 12.345, '2014-04-03 08:00:00'),
  (1, 10, 151, 12, 101, 10, 1, '2014-04-02'),
  (1, 10, 150, 999, 100, 7, 1, '2014-04-02'),
  (1, 10, 150, 5, 100, 1, 1, '2014-03-20'),
  (2, 10, 150, 5, 100, 5, 5, '2014-04-01');
INSERT INTO F500RSV (CODEMP, CODVEN, NOMVEN, CODSUP, NOMSUP, MESMET, METVEN, GERVEN, METCLI, GERCLI, METPRO, GERPRO,
  GERNOV, FLXDSP, FLXGER, SUBVEN, SUBCLI, GERDEZ, GEREQP, METEQP, VLRCOS, DESDIF, GERDIF, METDIF) VALUES
  (1, 150, 'MARIA', 7, 'JOÃO', '11/2013', 50000, 42000.5, 80, 65, 40, 32.5, 4, 300, 120.25, 1500, 3, 38000, 210000,
   250000, 2100, 'LINHA PREMIUM', 5200, 6000),
  (1, 150, 'MARIA', 7, 'JOÃO', '12/2013', 55000, 61000, 80, 82, 40, 41, 6, 350, 410, 0, 0, 52000, 260000, 255000,
   3050, NULL, 7000, 6500),
  (1, 150, 'MARIA', 7, 'JOÃO', '01/2014', 52000, 13000, 85, 20, 45, 12, 1, 200, 15.5, 250, 1, 11000, 60000,
   260000, 650, 'LINHA PREMIUM', 900, 6200),
  (1, 151, 'PEDRO', 7, 'JOÃO', '01/2014', 30000, 9000, 50, 12, 30, 8, 0, 100, 5, 0, 0, 7000, 60000, 260000, 450,
   'LINHA PREMIUM', 300, 3000);
