-- Price table 1 of company 1 for the repricing: product 100 listed at 10 with maximum discount 10
-- and bands 0, 2, 5 and 10 percent; operation 4 with condition 6 takes 5 percent off; rates for SP.
INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, MAXDCT, RJTTAB, CODCOS)
VALUES (1, 10, 1, 100, 'Tabela 1', 10, 10, 0, 3);
INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (3, 1, 0, 5), (3, 1, 2, 4), (3, 1, 5, 3), (3, 1, 10, 1);
INSERT INTO F513DES (CODEMP, CODOPE, CODCON, PORDES) VALUES (1, 4, 6, 5);
INSERT INTO F511IMP (CODEMP, CODCCU, CODPRO, ESTCID, ALISTR, ALIICM, ALIINA, CFTICM) VALUES (1, 10, 100, 'SP', 30, 18, 17, 1);
-- The order's item: 10 units of product 100 at band 2 percent.
INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, VLRFAT,
  MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM)
VALUES (1, 7, 0, 100, 10, 0, 10, 9, 90, 0, 0, 0, 10, 9.5, 9.5, 0, 2, 3, 0, 'N', 'D', 'N', 'N', 'N');
