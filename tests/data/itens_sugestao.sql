-- Stock counts of product 100 (cost centre 10) at customer 5 and the customer's purchases between
-- them; order 7 of itens_base.sql (dated 2024-03-07) is the order being edited, with one saved item.
INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'Campinas', 'SP');
INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT) VALUES (1, 1, 'Venda', 'N', 'N', 'S');
INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT) VALUES (2, 1, 'Bonificação', 'S', 'N', 'N');
INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, CODCCU, DATEST, QTDEST) VALUES
  (5, 100, 1, 10, '2024-01-01', 10),
  (5, 100, 1, 10, '2024-02-01', 4),
  (5, 100, 1, 10, '2024-03-01', 6);
INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, SITPDF, PDFORC, PDFNOV, DATPDF) VALUES
  (0, 1, 1, 150, 5, 0, 1, 'F', 'N', 'N', '2024-01-10'),
  (0, 1, 2, 150, 5, 0, 1, 'E', 'S', 'N', '2024-02-10');
INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, VLRFAT,
  MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM) VALUES
  (1, 1, 0, 100, 10, 0, 20, 8, 160, 0, 20, 8, 10, 9.31, 9.5, 3, 2, 3, 0, 'N', 'F', 'N', 'N', 'N'),
  (1, 2, 0, 100, 10, 0, 14, 9, 126, 1.2, 0, 0, 10, 9.31, 9.5, 2.1, 2, 3, 0.4, 'N', 'E', 'N', 'N', 'N'),
  (1, 7, 0, 300, 10, 0, 2, 1.5, 3, 0.5, 0, 0, 0, 1.5, 1.5, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N');
UPDATE F530PDF SET TOTPDF = 3, TOTFLX = 0.5 WHERE CODPDF = 7;
