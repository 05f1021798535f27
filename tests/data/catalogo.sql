-- A small catalogue of company 1, to be loaded after usuario_padrao.sql (user 15, DESRET 5).
-- Business units 10 (drinks), 20 (groceries) and 30 (cleaning, 95 products for paging).
-- Price tables: 10 prices unit 10, 20 prices units 10 and 20, 30 prices unit 30; so the default
-- table of a product row (the table numbered like its business unit) differs from table 20.
-- Today in the tests is 2024-03-07.

INSERT INTO F515CCU (CODCCU, CODEMP, DESCCU) VALUES (10, 1, 'BEBIDAS'), (20, 1, 'ALIMENTOS'), (30, 1, 'LIMPEZA');

-- Families; family 3 of unit 10 belongs to no group, family 2 of unit 10 to two groups.
INSERT INTO F511FAM (CODFAM, DESFAM, CODCCU, CODEMP) VALUES
  (1, 'REFRIGERANTES E AGUAS', 10, 1),
  (2, 'CERVEJAS', 10, 1),
  (3, 'AVULSOS', 10, 1),
  (1, 'BISCOITOS', 20, 1),
  (1, 'LIMPEZA GERAL', 30, 1);
INSERT INTO F511GFA (CODGFA, CODCCU, CODEMP, DESGFA) VALUES
  (1, 10, 1, 'BEBIDAS FRIAS'),
  (2, 10, 1, 'ALCOOLICOS'),
  (3, 20, 1, 'MERCEARIA'),
  (4, 30, 1, 'CASA');
INSERT INTO F511IFA (CODGFA, CODFAM, CODCCU, CODEMP) VALUES
  (1, 1, 10, 1), (1, 2, 10, 1), (2, 2, 10, 1), (3, 1, 20, 1), (4, 1, 30, 1);

-- Commission bands. Code 1: 0/5/10 percent. Code 2 stored 10 before 0 (stored order is kept).
-- Code 3 has a band of company 2 only, so for company 1 it is a band code without bands.
INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES
  (1, 1, 0, 3), (1, 1, 5, 2), (1, 1, 10, 1),
  (2, 1, 10, 1.5), (2, 1, 0, 2.5),
  (3, 2, 5, 1);

INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, DATALT, FATPRO, MEDCAP, UN1PRO, UN2PRO,
  CMPLOG, ALTLOG, LRGLOG, VOLPRO, EMPMAX, CXSCAM, NUMEAN, NUMDUN, PESPRO) VALUES
  (1001, 1, 10, 'AGUA MINERAL 500ML', 1, 'CX', 25, '2024-03-02', 12, '12X500ML', 12, 1, 0.3, 0.2, 0.25, 0.015, 8, 40,
   '7890000010010', '17890000010017', 6.4),
  (1002, 1, 10, 'CERVEJA PILSEN LATA 350ML', 2, 'CX', 100, NULL, 12, NULL, 12, 1, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL),
  (1003, 1, 10, 'CERVEJA ESCURA LONG NECK', 2, 'CX', 8.5, NULL, 6, NULL, 6, 1, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL),
  (1004, 1, 10, 'AGUARDENTE AVULSA 1L', 3, 'UN', 40, NULL, 1, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1005, 1, 10, 'REFRIGERANTE COLA 2L', 1, 'FD', 30, NULL, 6, NULL, 6, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1006, 1, 10, 'SUCO DE UVA 1L', 1, 'UN', 12, NULL, 1, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1007, 1, 10, 'ENERGETICO 250ML', 1, 'UN', 60, NULL, 1, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1008, 1, 10, 'REFRIGERANTE GUARANA ZERO ACUCAR GARRAFA PET RETORNAVEL 2 LITROS FARDO', 1, 'FD', 5, NULL, 6, NULL, 6, 1,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1010, 1, 10, 'agua de coco 1L', 1, 'UN', 9, NULL, 1, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1011, 1, 10, 'ÁGUA TÔNICA 350ML', 1, 'UN', 14, NULL, 1, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1012, 1, 10, 'GELO EM CUBOS 5KG', 1, 'PC', NULL, NULL, 1, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (2001, 1, 20, 'BISCOITO MARIA D''OURO 200G', 1, 'PC', 48, NULL, 24, NULL, 24, 1, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL),
  (1006, 1, 20, 'SUCO DE UVA 1L', 1, 'UN', 3, NULL, 1, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, DATALT, SITALT, NOVPRV, PDVMIN, DESCOS, MAXDCT,
  RJTTAB, CODCOS) VALUES
  (10, 10, 1, 1001, 'TABELA BEBIDAS', 12.34, '2024-03-02', 'N', 13.0, 50, 'COMISSAO PADRAO', 0, 0, 1),
  (10, 10, 1, 1002, 'TABELA BEBIDAS', 10, '2024-01-10', 'S', 10, 50, NULL, 7.5, 0, 1),
  (10, 10, 1, 1003, 'TABELA BEBIDAS', 15.5, NULL, 'S', 15.5, 50, NULL, NULL, -1, 1),
  (10, 10, 1, 1004, 'TABELA BEBIDAS', 22, NULL, 'S', 22, 50, NULL, 0, 0, 1),
  (10, 10, 1, 1005, 'TABELA BEBIDAS', 7.9, NULL, 'S', 7.9, 50, NULL, 0, 0, 3),
  (10, 10, 1, 1006, 'TABELA BEBIDAS', 8, NULL, 'S', 8, 50, NULL, 0, 0, 2),
  (10, 10, 1, 1007, 'TABELA BEBIDAS', 5.25, NULL, 'S', 5.25, 50, NULL, 3, 0, 1),
  (10, 10, 1, 1008, 'TABELA BEBIDAS', 31.9, NULL, 'S', 31.9, 50, NULL, 2, 0, 1),
  (10, 10, 1, 1010, 'TABELA BEBIDAS', 6.5, NULL, 'S', 6.5, 50, NULL, 2, 0, 1),
  (10, 10, 1, 1011, 'TABELA BEBIDAS', 4.75, NULL, 'S', 4.75, 50, NULL, 2, 0, 1),
  (10, 10, 1, 1012, 'TABELA BEBIDAS', 18, NULL, 'S', 18, 50, NULL, 2, 0, 1),
  (20, 10, 1, 1001, 'TABELA GERAL', 20, '2024-03-01', 'S', 20, 80, NULL, 0, 0, 1),
  (20, 20, 1, 2001, 'TABELA GERAL', 3.456, NULL, 'S', 3.456, 80, NULL, 4, 0, 1),
  (20, 20, 1, 1006, 'TABELA GERAL', 8.8, NULL, 'S', 8.8, 80, NULL, 0, 0, 1);

-- Promotions: 1002 from yesterday to today (runs), 1003 ended yesterday and one starts
-- tomorrow, 1007 two running at once.
INSERT INTO F511PRM (CODCCU, CODEMP, CODPRO, DATINI, DATFIM, PRZMAX, VLRPRM) VALUES
  (10, 1, 1002, '2024-03-06', '2024-03-07', 28, 9.5),
  (10, 1, 1003, '2024-03-01', '2024-03-06', 30, 14),
  (10, 1, 1003, '2024-03-08', '2024-03-31', 30, 13),
  (10, 1, 1007, '2024-03-01', '2024-03-31', 14, 5),
  (10, 1, 1007, '2024-03-07', '2024-03-07', 21, 4.9);

-- Unit 30: 95 listable products LIMPEZA 001 .. LIMPEZA 095 on table 30.
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 95)
INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, FATPRO)
  SELECT 3000 + I, 1, 30, 'LIMPEZA ' || SUBSTR('00' || I, -3), 1, 'UN', 10, 1 FROM N;
INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, SITALT, NOVPRV, MAXDCT, RJTTAB, CODCOS)
  SELECT 30, 30, 1, CODPRO, 'TABELA LIMPEZA', 2.5, 'S', 2.5, 5, 0, 1 FROM F511PRO WHERE CODCCU = 30;

-- Discount per operation and payment condition: operation 5 with condition 2 gives 3.5 percent;
-- operation 6 with condition 2 has a row without a percent; company 2 has its own row.
INSERT INTO F513DES (CODEMP, CODOPE, CODCON, PORDES) VALUES (1, 5, 2, 3.5), (1, 6, 2, NULL), (2, 5, 2, 50);

-- Transactions: 1 a normal sale, 2 a bonus; 3 a normal sale of company 2.
INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT) VALUES
  (1, 1, 'VENDA', 'N', 'S', 'S'), (2, 1, 'BONIFICACAO', 'S', 'N', 'N'), (3, 2, 'VENDA', 'N', 'S', 'S');

-- Orders of customer 500 (and one of a customer created on the device, CODCLI 0).
INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, CODCON, CODOPE, SITPDF, PDFORC, RETPDV,
  DATPDF, PDFNOV) VALUES
  (0, 1, 1, 150, 500, 0, 1, 2, 5, 'F', 'N', 'N', '2024-03-01', 'N'),
  (0, 1, 2, 150, 500, 0, 1, 2, 5, 'E', 'N', 'N', '2024-03-05', 'N'),
  (0, 1, 3, 150, 500, 0, 1, 2, 5, 'D', 'N', 'N', '2024-03-05', 'N'),
  (0, 1, 4, 150, 500, 0, 2, 2, 5, 'D', 'N', 'N', '2024-03-06', 'N'),
  (0, 1, 5, 150, 500, 0, 1, 2, 5, 'D', 'N', 'N', '2024-03-06', 'S'),
  (0, 1, 6, 150, 500, 0, 1, 2, 5, 'F', 'N', 'N', '2024-03-04', 'N'),
  (0, 1, 7, 150, 0, 9900001, 1, 2, 5, 'D', 'N', 'N', '2024-03-06', 'N'),
  (0, 2, 8, 150, 500, 0, 3, 2, 5, 'F', 'N', 'N', '2024-03-06', 'N');
INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, PDFNOV, DELITM) VALUES
  (1, 1, 0, 1001, 10, 6, 12, 72, 'N', 'N'),
  (1, 1, 0, 1006, 10, 7, 8, 56, 'N', 'N'),
  (1, 2, 0, 1001, 10, 24, 11, 264, 'N', 'N'),
  (1, 3, 0, 1001, 10, 12, 11.2, 134.4, 'N', 'N'),
  (1, 3, 0, 1001, 10, 12, 11.4, 136.8, 'N', 'N'),
  (1, 3, 0, 1001, 10, 3, 99, 297, 'N', 'S'),
  (1, 4, 0, 1002, 10, 6, 0.01, 0.06, 'N', 'N'),
  (1, 4, 0, 1001, 10, 1, 0.01, 0.01, 'N', 'N'),
  (1, 5, 0, 1003, 10, 2, 15.5, 31, 'S', 'N'),
  (1, 5, 0, 1001, 10, 48, 10, 480, 'S', 'N'),
  (1, 6, 0, 1006, 20, 5, 8.8, 44, 'N', 'N'),
  (1, 7, 0, 1007, 10, 10, 5.25, 52.5, 'N', 'N'),
  (2, 8, 0, 1008, 10, 1, 30, 30, 'N', 'N');
