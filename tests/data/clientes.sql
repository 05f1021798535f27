-- Customers of company 1 (salesperson 150 unless noted) and one of company 2. Needs cidades.sql.
-- Columns: key, company, names, CPF/CNPJ, address, contact, city, credit, situation, markers.
INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, FANCLI, CPFCGC, NUMIES, CODTIP, TIPPES, ENDEND, NUMEND,
  CEPEND, BAIEND, DDAEND, TEAEND, FONEMB, CNTEMB, EMLEMB, CODCID, LIMCRE, ABTCLI, ATRCLI, SITCLI, EMIAVS,
  OBSCLI, CODTAB, STUCLI, CODVEN, CODNOW, REDE) VALUES
-- a server customer, unchanged, in a network
(0, 101, 1, 'BAR DO ZE', 'ZE BAR', '529.982.247-25', 'ISENTO', 1, 'F', 'RUA A', '10',
  '69900-000', 'CENTRO', '68', '3222-1000', NULL, 'ZE', 'ze@bar.com', 1, 100, 12.5, 0, 'A', 'N',
  NULL, 1, NULL, 150, NULL, 'S'),
-- a server customer changed on the device; a name with an apostrophe and several NULLs
(0, 102, 1, 'PADARIA D''OURO', NULL, NULL, NULL, 2, 'J', 'AV. BRASIL', 'S/N',
  NULL, 'BOSQUE', '68', NULL, '99999-0000', NULL, NULL, 2, 1500.75, 0, 0, 'B', 'S',
  'Pagar so a vista', 2, 'A', 150, NULL, NULL),
-- created on the device
(9900001, 0, 1, 'MERCADO NOVO LTDA', 'NOVO', '11.222.333/0001-81', '0101', 0, 'J', 'RUA B', '7',
  '69901-000', 'ESTACAO', '68', '3224-0000', NULL, 'Ana', 'ana@novo.com', 4, 0, 0, 0, 'A', 'N',
  NULL, 1, 'N', 150, '07032024,100000', NULL),
-- small letters sort after every capital
(0, 103, 1, 'armazem pequeno', NULL, '111.444.777-35', NULL, 0, 'F', NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 0, 0, 0, 'I', 'N', NULL, 1, NULL, 150, NULL, NULL),
-- its city has no row: counted, never listed
(0, 104, 1, 'CASA SEM CIDADE', NULL, '123', NULL, 0, 'F', NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 999, 0, 0, 0, 'A', 'N', NULL, 1, NULL, 150, NULL, NULL),
-- a list text longer than 35 characters
(0, 105, 1, 'DISTRIBUIDORA DE BEBIDAS GELADAS DO NORTE', 'GELADAS', '00.123.456/0001-49', NULL, 0, 'J', NULL,
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 0, 0, 0, 'A', 'N', NULL, 1, NULL, 150, NULL, NULL),
-- another salesperson's device customer
(9900007, 0, 1, 'LOJA DO OUTRO VENDEDOR', NULL, NULL, NULL, 0, 'F', NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 0, 0, 0, 'A', 'N', NULL, 1, 'N', 151, '06032024,090000', NULL),
-- another company
(0, 201, 2, 'OUTRA EMPRESA LTDA', NULL, NULL, NULL, 0, 'J', NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 0, 0, 0, 'A', 'N', NULL, 1, 'A', 150, NULL, NULL);

INSERT INTO F510TIP (CODTIP, CODEMP, DESTIP) VALUES (2, 1, 'VAREJO');
INSERT INTO F510TIP (CODTIP, CODEMP, DESTIP) VALUES (1, 1, 'ATACADO');
INSERT INTO F510TIP (CODTIP, CODEMP, DESTIP) VALUES (1, 2, 'OUTRA EMPRESA');
