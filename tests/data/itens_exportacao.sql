-- Order 7 of itens_base.sql with three typed items, and the orders that must not be sent.
INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, VLRFAT,
  MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM) VALUES
  (1, 7, 0, 100, 10, 0, 2.5, 9, 22.5, 0.78, 0, 0, 10, 9.31, 9.5, 4.52, 2, 3, 0, 'N', 'D', 'N', 'N', 'N'),
  (1, 7, 0, 200, 20, 0, 1, 3.25, 3.25, 0, 0, 0, 5, 3.25, 3.25, 0, 0, 4, 0.1, 'S', 'D', 'N', 'S', 'N'),
  (1, 7, 0, 300, 10, 0, 12, 1.5, 18, 0, 0, 0, 0, 1.5, 1.5, NULL, 0, 3, 0, 'N', 'D', 'N', 'N', 'S');
UPDATE F530PDF SET TOTPDF = 43.75, TOTFLX = 0.78 WHERE CODPDF = 7;
-- A quote, an order already sent, an order without its customer row and an order of company 2.
INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, SITPDF, SITFLX, PDFORC, PDFNOV, CODNOW, DATPDF)
VALUES (0, 1, 8, 150, 5, 0, 'D', 'N', 'S', 'N', '07032024,110000', '2024-03-07'),
       (0, 1, 9, 150, 5, 0, 'E', 'N', 'N', 'N', '07032024,120000', '2024-03-07'),
       (0, 1, 10, 150, 77, 0, 'D', 'N', 'N', 'N', '07032024,130000', '2024-03-07'),
       (0, 2, 11, 150, 5, 0, 'D', 'N', 'N', 'N', '07032024,140000', '2024-03-07');
INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, SITIPF, SITFLX, PDFNOV) VALUES
  (1, 8, 0, 100, 10, 1, 9, 9, 'D', 'N', 'N'),
  (1, 9, 0, 100, 10, 1, 9, 9, 'D', 'N', 'N'),
  (1, 10, 0, 100, 10, 1, 9, 9, 'D', 'N', 'N'),
  (2, 11, 0, 100, 10, 1, 9, 9, 'D', 'N', 'N'),
  -- an item the server already numbered
  (1, 7, 55, 100, 10, 1, 9, 9, 'D', 'N', 'N');
