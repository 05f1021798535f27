-- The order screens of company 1, salesperson 150 (the user "MARIA"): one city in SP, price
-- table 1 with product 100 (cost centre 10) and product 200 (cost centre 20), customers with
-- and without overdue titles, a blocked one and one of salesperson 200, and stored orders in
-- each situation.
INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'SAO PAULO', 'SP');
INSERT INTO F515CCU (CODCCU, CODEMP, DESCCU) VALUES (10, 1, 'Bebidas');
INSERT INTO F515CCU (CODCCU, CODEMP, DESCCU) VALUES (20, 1, 'Limpeza');
INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, UNDPRO, FATPRO) VALUES (100, 1, 10, 'Refrigerante 2L', 'CX', 12);
INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, UNDPRO, FATPRO) VALUES (200, 1, 20, 'Sabão', 'UN', 1);
INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, MAXDCT, RJTTAB, CODCOS)
VALUES (1, 10, 1, 100, 'Tabela 1', 10, 10, 0, 3);
INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, MAXDCT, RJTTAB, CODCOS)
VALUES (1, 20, 1, 200, 'Tabela 1', 5, 10, 0, 3);
INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (3, 1, 0, 5), (3, 1, 5, 3), (3, 1, 10, 1);

INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CPFCGC, CODCID, CODTAB, CODVEN, SITCLI, EMIAVS, OBSCLI,
  LIMCRE, ABTCLI, ATRCLI, ENDEND, NUMEND, BAIEND, CEPEND, REDE, CODNOW)
VALUES (0, 5, 1, 'Bar do Zé', '11111111111', 1, 1, 150, 'A', 'N', '', 100, 90, 0, 'Rua A', '10', 'Centro', '01000-000', 'S', NULL),
       (0, 6, 1, 'Mercado Atrasado', '22222222222', 1, 1, 150, 'A', 'N', '', 1000, 0, 50, 'Rua B', '20', 'Sé', '01001-000', 'N', NULL),
       (0, 7, 1, 'Loja Bloqueada', '33333333333', 1, 1, 150, 'B', 'S', 'Só com pagamento antecipado', 0, 0, 0, '', '', '', '', 'N', NULL),
       (0, 8, 1, 'Armazém da Ana', '44444444444', 1, 1, 200, 'A', 'S', 'Cobrar na entrega', 5000, 0, 0, '', '', '', '', 'N', NULL);

INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT) VALUES
  (1, 1, 'Venda', 'N', 'S', 'N'), (2, 1, 'Bonificação', 'S', 'N', 'N'), (3, 1, 'Venda com título', 'N', 'S', 'S');
-- Operation 4 serves both cost centres, 9 only cost centre 10, 21 to 27 only cost centre 20.
INSERT INTO F513OPE (CODOPE, CODEMP, NOMOPE, TEMFLU) VALUES (4, 1, 'Normal', 'N'), (9, 1, 'Especial', 'N'),
  (21, 1, 'Op1', 'N'), (22, 1, 'Op2', 'N'), (23, 1, 'Op3', 'N'), (24, 1, 'Op4', 'N'), (25, 1, 'Op5', 'N'),
  (26, 1, 'Op6', 'N'), (27, 1, 'Op7', 'N');
INSERT INTO F510OPC (CODCLI, CODOPE, CODEMP) SELECT C.CODCLI, O.CODOPE, 1 FROM F510CLI C, F513OPE O;
INSERT INTO F513OCU (CODOPE, CODCCU, CODEMP) VALUES (4, 10, 1), (4, 20, 1), (9, 10, 1), (21, 20, 1), (22, 20, 1),
  (23, 20, 1), (24, 20, 1), (25, 20, 1), (26, 20, 1), (27, 20, 1);
-- Operation 9 with condition 6 takes 5 percent off the list price.
INSERT INTO F513DES (CODEMP, CODOPE, CODCON, PORDES) VALUES (1, 9, 6, 5);
INSERT INTO F513CON (CODCON, CODEMP, DESCON, TIPCON, PDVMIN, MAXDIA, SEMDBT) VALUES
  (6, 1, 'A vista', 'N', 0, 0, 'N'), (7, 1, 'Mínimo 500', 'N', 500, 30, 'N'), (8, 1, 'Sem débito', 'N', 0, 0, 'S');
INSERT INTO F512VEN (CODVEN, CODEMP, NOMVEN, CNTSAL) VALUES (150, 1, 'Maria', 1000), (200, 1, 'Ana', 0),
  (300, 2, 'Carlos', 0);

-- Order 7: typed, saved, one item of product 100 at the 5 percent band.
INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODNOW, CODVEN, VENSUB, CODCLI, CODNOV, NOWCLI, CODTRA, CODCON, CODOPE,
  TOTPDF, TOTFLX, OBSCLI, MOTCAN, SITPDF, SITFLX, PDFORC, RETPDV, DATPDF, PDFNOV)
VALUES (0, 1, 7, '07032024,090000', 150, NULL, 5, 0, NULL, 1, 6, 4, 95, 0, 'Entregar cedo', NULL, 'D', 'N', 'N', 'N',
  '2024-03-07', 'N'),
-- Order 20: sent, of the overdue customer; 21: invoiced, 40.00 of 100.00; 22: cancelled.
       (0, 1, 20, '06032024,090000', 150, NULL, 6, 0, NULL, 1, 6, 4, 50, 0, '', NULL, 'E', 'N', 'N', 'N', '2024-03-06', 'N'),
       (0, 1, 21, '05032024,090000', 150, NULL, 5, 0, NULL, 1, 6, 4, 100, 0, '', NULL, 'F', 'N', 'N', 'N', '2024-03-05', 'N'),
       (0, 1, 22, '04032024,090000', 150, NULL, 5, 0, NULL, 1, 6, 4, 30, 0, '', 'Cliente desistiu', 'C', 'N', 'N', 'N',
  '2024-03-04', 'N'),
-- Order 23: sent, a bonus transaction with a condition that debits: its copy fails the checks.
       (0, 1, 23, '03032024,090000', 150, NULL, 5, 0, NULL, 2, 6, 4, 10, 0, '', NULL, 'E', 'N', 'N', 'N', '2024-03-03', 'N');
INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, VLRFAT,
  MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM)
VALUES (1, 7, 0, 100, 10, 0, 10, 9.5, 95, 0, 0, 0, 10, 9.5, 10, 0, 5, 3, 0, 'N', 'D', 'N', 'N', 'N'),
       (1, 20, 0, 100, 10, 0, 5, 10, 50, 0, 0, 0, 10, 9.5, 10, 0, 5, 3, 2.5, 'N', 'D', 'N', 'N', 'N'),
       (1, 21, 0, 100, 10, 0, 10, 10, 100, 0, 4, 10, 10, 9.5, 10, 0, 5, 3, 5, 'N', 'D', 'N', 'N', 'N'),
       (1, 22, 0, 100, 10, 0, 3, 10, 30, 0, 0, 0, 10, 9.5, 10, 0, 5, 3, 0, 'N', 'D', 'N', 'N', 'N'),
       (1, 23, 0, 100, 10, 0, 1, 10, 10, 0, 0, 0, 10, 9.5, 10, 0, 5, 3, 0, 'N', 'D', 'N', 'N', 'N');
